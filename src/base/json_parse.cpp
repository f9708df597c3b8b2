/*
 * Turns JSON text into a Json tree in one pass, with no other tree in between. The library's
 * parser reports what it reads to a TreeBuilder: scalars go through Put, brackets through Open and
 * Close, and NextSlot finds the place where a new value belongs. A callback that answers false
 * stops the parse. Parse and ParseObjectOrEmpty both rest on TryParse and differ in how they
 * report a failure.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"

namespace bw {
namespace {

// Builds the tree straight from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // 9223372036854775808 is one too many for int64_t, so it is kept as a real, which may lose low
    // digits.
    return value <= uint64_t{std::numeric_limits<int64_t>::max()} ? Put(value)
                                                                  : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& text) override { return Put(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    _key = name;
    return true;
  }

  // Keeps the place and the reason. The parser's quotation of the text goes, as it could be a token.
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
    const std::string message = exception.what();
    error = Split(message.substr(message.find("] ") + 2), "; last read").front();
    return false;
  }

  Json root;
  std::string error;

 private:
  Json& NextSlot() {
    if (_open.empty()) return root;
    Json& parent = *_open.back();
    // A repeated key finds the slot it already has, so the last value wins.
    return parent.IsObject() ? parent.Edit(_key) : parent.EditItems().emplace_back();
  }

  bool Put(Json value) {
    NextSlot() = std::move(value);
    return true;
  }

  bool Open(Json container) {
    if (_open.size() == Json::MAX_DEPTH) {
      error = Format("nested deeper than {0} levels", Json::MAX_DEPTH);
      return false;
    }
    // The pointers stay good because just the innermost container grows; its ancestors hold still
    // until it closes.
    _open.push_back(&(NextSlot() = std::move(container)));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<Json*> _open;
  std::string _key;
};

}  // namespace

std::optional<Json> Json::TryParse(std::string_view text, std::string* error) {
  TreeBuilder builder;
  if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root);
  if (error) *error = std::move(builder.error);
  return std::nullopt;
}

Json Json::Parse(std::string_view text) {
  std::string error;
  if (auto json = TryParse(text, &error)) return std::move(*json);
  throw JsonError(error);
}

Json Json::ParseObjectOrEmpty(std::string_view text) {
  auto json = TryParse(text);
  return json && json->IsObject() ? std::move(*json) : Object();
}

}  // namespace bw
