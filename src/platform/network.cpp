/*
 * Builds HTTP requests as plain values; nothing goes out until one is handed to Network::Send.
 */
#include "platform/network.h"

#include "base/text.h"

namespace bw {

HttpRequest HttpRequest::Get(std::string url) {
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return {.url = std::move(url),
          .method = "POST",
          .headers = {{"Content-Type", std::move(contentType)}},
          .body = std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const Fields& fields) {
  std::vector<std::string> pairs;
  // Escaping comes before joining, so that a "&" or "=" inside a value can't pass for a separator.
  for (const auto& [name, value] : fields) pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
  return Post(std::move(url), Join(pairs, "&"), "application/x-www-form-urlencoded");
}

}  // namespace bw
