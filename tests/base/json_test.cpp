/*
 * Checks the Json value and the JsonWriter: parsing, writing, conversions between scalars, and
 * copies that stay independent. The getters that take a key fall back to a default on unusable
 * values, while the As methods throw JsonError on them. Parse throws on bad text, and TryParse and
 * ParseObjectOrEmpty are the ways round that. The writer places commas by itself, and Take hands
 * over the text and leaves it ready for the next.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/json_writer.h"

namespace bw {
namespace {

TEST(Json, KeepsOrderAndTypesThroughText) {
  // The id is 2 to the power of 53 plus 1, which a double cannot hold, so it has to be kept as an
  // integer. 2.0 must not turn into 2.
  const std::string text = R"({"z":1,"a":[true,null,2.0,-0.5,{},[]],"id":9007199254740993,"t":"x"})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(json.GetLong("id"), 9007199254740993);
  EXPECT_EQ(Json::Parse(json.DumpPretty()), json);
  EXPECT_EQ(Json::Array({0.1f, NAN}).Dump(), "[0.1,null]");
}

TEST(Json, WritesPureAscii) {
  // The length of 12 keeps the zero byte inside the text: six single bytes, two for the Cyrillic
  // letter and four for the emoji, which Dump writes as a surrogate pair.
  const Json text(std::string("\"\\/\n\0\x7Fя\U0001F955", 12));
  EXPECT_EQ(text.Dump(), R"("\"\\/\n\u0000\u007f\u044f\ud83e\udd55")");
  EXPECT_EQ(Json::Parse(text.Dump()), text);
  // A byte that is not valid UTF-8 becomes the replacement character.
  EXPECT_EQ(Json("\xFF").Dump(), R"("\ufffd")");
  // The pretty form, unlike Dump, leaves letters outside ASCII as they are.
  EXPECT_EQ(Json::Object({{"я", Json::Array({1})}}).DumpPretty(), "{\n  \"я\": [\n    1\n  ]\n}");
}

TEST(Json, ConvertsScalars) {
  const Json json = Json::Parse(R"({"half":2.5,"digits":"12","yes":true,"word":"TRUE","none":null})");
  EXPECT_EQ(json.GetInt("half"), 2);
  EXPECT_EQ(json.GetInt("digits"), 12);
  EXPECT_EQ(json.GetFloat("yes"), 1);
  EXPECT_EQ(json.GetString("yes"), "True");
  EXPECT_EQ(json.GetString("half"), "2.5");
  EXPECT_TRUE(json.GetBool("word"));
  EXPECT_EQ(json.GetInt("none", 7), 7);
  EXPECT_EQ(json["none"].AsInt(), 0);
  // Looking up something missing gives an empty value that can be searched further, so a chain
  // needs no check at each step.
  EXPECT_EQ(json["missing"]["deeper"][3].AsString(), "");
  EXPECT_TRUE(json.GetObject("half").IsObject());
}

TEST(Json, UnusableValuesFallBackOrThrow) {
  // 2147483648 is one more than an int holds. The other values are too large, not a number, or not
  // a scalar.
  const Json json =
      Json::Parse(R"({"big":2147483648,"huge":1e300,"word":"x","list":[1,"x","2"],"object":{}})");
  for (const auto& [key, value] : json.Members()) {
    EXPECT_EQ(json.GetInt(key, 7), 7) << key;
    EXPECT_THROW(value.AsInt(), JsonError) << key;
  }
  EXPECT_THROW(json["huge"].AsFloat(), JsonError);
  EXPECT_THROW(json["huge"].AsLong(), JsonError);
  EXPECT_THROW(Json(1).Set("a", 1), JsonError);
  // A list drops the entries it cannot convert, here "x", and still converts the text "2".
  EXPECT_EQ(json.GetInts("list"), (std::vector{1, 2}));
}

TEST(Json, RefusesBadAndBottomlessText) {
  // The long run of brackets must be refused by a limit on depth; following it down would exhaust
  // the stack.
  for (const std::string& bad : {std::string(), std::string("{} x"), std::string(100'000, '[')}) {
    EXPECT_THROW(Json::Parse(bad), JsonError);
    EXPECT_EQ(Json::ParseObjectOrEmpty(bad).Dump(), "{}");
  }
  std::string error;
  EXPECT_FALSE(Json::TryParse("{\n\"token\": \"secret", &error));
  // The error names the line but must not quote the content, which could be private and end up in
  // a log.
  EXPECT_NE(error.find("line 2"), error.npos) << error;
  EXPECT_EQ(error.find("secret"), error.npos) << error;
}

TEST(Json, EditsCopiesApartAtAnySize) {
  for (int size : {3, 32, 200}) {
    Json original;
    for (int i = 0; i < size; ++i) original.Set(std::to_string(i), i);
    Json copy = original;
    EXPECT_TRUE(copy.Remove("0"));
    // "0" was removed, so setting it again puts it at the end. That makes "1" the first member and
    // brings the size back to that of the original.
    copy.Set("1", "one").Set("0", original["2"]);

    EXPECT_EQ(original.GetInt("1"), 1);
    EXPECT_EQ(copy.Size(), original.Size());
    EXPECT_EQ(copy.Members().front().value, "one");
    EXPECT_EQ(copy.GetInt("0"), 2);
    EXPECT_EQ(copy.GetInt(std::to_string(size - 1)), size - 1);
  }
}

TEST(Json, TakesTheValueOfItsOwnChild) {
  Json json = Json::Parse(R"({"a":{"b":"text"}})");
  // The assigned value lives inside the object being replaced, so it must be secured before the
  // old content is released.
  json = json["a"];
  EXPECT_EQ(json.Dump(), R"({"b":"text"})");
}

TEST(JsonWriter, PlacesCommas) {
  JsonWriter writer;
  writer.BeginObject().Key("a").BeginArray().BeginObject().EndObject().Value(1.5f).Null().EndArray();
  writer.Field("b", "x").Field("c", false).Field("d", Json::Array()).EndObject();
  EXPECT_EQ(writer.Take(), R"({"a":[{},1.5,null],"b":"x","c":false,"d":[]})");
  // After Take the writer starts afresh, with no comma left over from the text before.
  EXPECT_EQ(writer.Value(1).Take(), "1");
}

TEST(JsonWriter, GrowsPastTheRoomItWasGiven) {
  for (const size_t room : {0, 8, 100000}) {
    JsonWriter writer;
    writer.Reserve(room).BeginArray();
    // Each pass adds three values, so 3000 passes make 9000. Element 2997 belongs to pass 999,
    // which is odd and writes the minimum; element 3000 belongs to pass 1000 and writes the
    // maximum.
    for (int i = 0; i < 3000; ++i)
      writer.Value(i % 2 ? INT64_MIN : INT64_MAX).Value("x").BeginObject().EndObject();
    const Json read = Json::Parse(writer.EndArray().Take());
    ASSERT_EQ(read.Size(), 9000u) << room;
    EXPECT_EQ(read[2997].AsLong(), INT64_MIN);
    EXPECT_EQ(read[3000].AsLong(), INT64_MAX);
    EXPECT_EQ(writer.Take(), "") << "taking leaves the writer empty";
  }
  // A text written in the memory of an earlier one holds nothing of it.
  JsonWriter again(JsonWriter::Style::CompactAscii, std::string(5000, 'x'));
  EXPECT_EQ(again.BeginArray().Value(1).EndArray().Take(), "[1]");
}

}  // namespace
}  // namespace bw
