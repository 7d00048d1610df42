/*
 * Checks JSON writing and parsing by exact output and by round trips. Values pass through the
 * writer and back through the parser, which must return the same number and the same kind, float
 * or integer. Malformed or too deeply nested text must give an empty result, with a reason in the
 * optional error string.
 */
#include <gtest/gtest.h>

#include "platform/json/json.h"

using namespace engine;

namespace {

TEST(JsonWriter, IndentsTwoBlanksKeepsKeyOrderAndTheDecimalPointOfFloats) {
  OrderedJson item;
  item["name"] = "Grand Pointy Stick";
  item["damage"] = 2.0;
  item["cost"] = 1;
  // Widened to double, 0.1f is 0.10000000149011612; the wrapper makes the writer use the shortest
  // float form, 0.1.
  item["scale"] = JsonFloat(0.1f);
  item["shape"] = {"xx", "x."};
  item["extra"] = OrderedJson::object();
  EXPECT_EQ(JsonText::Write(item),
            "{\n"
            "  \"name\": \"Grand Pointy Stick\",\n"
            "  \"damage\": 2.0,\n"
            "  \"cost\": 1,\n"
            "  \"scale\": 0.1,\n"
            "  \"shape\": [\n"
            "    \"xx\",\n"
            "    \"x.\"\n"
            "  ],\n"
            "  \"extra\": {}\n"
            "}");
  EXPECT_EQ(JsonText::Write(item, false),
            R"({"name":"Grand Pointy Stick","damage":2.0,"cost":1,"scale":0.1,"shape":["xx","x."],"extra":{}})");
}

TEST(JsonWriter, NumbersReadBackExactlyAndKeepTheirKind) {
  for (double value : {2.0, -0.5, 0.1, 1.0 / 3.0, 1e21, 123456789.0}) {
    auto back = JsonText::Parse(JsonText::Write(OrderedJson(value)));
    // 2.0 passes only if it is written with its decimal point, since a plain 2 would read back as
    // an integer.
    ASSERT_TRUE(back && back->is_number_float()) << value;
    EXPECT_EQ(back->get<double>(), value);
  }
  for (float value : {0.1f, 0.3f, 2.0f, 1e-7f, 3.4028235e38f}) {
    auto back = JsonText::Parse(JsonText::Write(OrderedJson(JsonFloat(value))));
    ASSERT_TRUE(back && back->is_number_float()) << value;
    // The parser yields a double, so the comparison narrows it to float first; the short text need
    // not equal the widened float.
    EXPECT_EQ(float(back->get<double>()), value);
  }
  EXPECT_TRUE(JsonText::Parse("7")->is_number_integer());
}

TEST(JsonText, MalformedTextGivesNothingAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(JsonText::Parse("{\"a\": }", &error));
  EXPECT_NE(error.find("parse error"), std::string::npos);
}

TEST(JsonText, ADocumentNestedTooDeepIsRefusedAndOneAsDeepAsAllowedReads) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string error;
  EXPECT_FALSE(JsonText::Parse(nested(100000), &error)) << "a hand-made file must not overflow the stack";
  EXPECT_EQ(error, "nested deeper than 256 levels");
  // The object counts as a level as well, so this text is 258 deep.
  EXPECT_FALSE(JsonText::Parse("{\"a\": " + nested(257) + "}"));
  EXPECT_TRUE(JsonText::Parse(nested(256)));
  // The escaped quote after the thousand brackets does not end the string, so a depth count has to
  // follow escapes as well as quotes.
  EXPECT_TRUE(JsonText::Parse("[\"" + std::string(1000, '[') + "\\\"\"]")) << "brackets in text do not nest";
}

TEST(JsonWriter, TextIsWrittenAsUtf8AndBadBytesDoNotThrow) {
  EXPECT_EQ(JsonText::Write(OrderedJson("Äpfel ☃"), false), "\"Äpfel ☃\"");
  // The byte FF cannot occur in UTF-8 and is written as U+FFFD, the three bytes EF BF BD.
  EXPECT_EQ(JsonText::Write(OrderedJson(std::string("a\xff")), false), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
