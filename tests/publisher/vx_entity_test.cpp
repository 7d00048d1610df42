// The SDK's records: free keys, declared members, and their JSON and URL query text.
#include "publisher/vx_entity.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "publisher/platform_info.h"
#include "publisher/vx_json_util.h"
#include "publisher/vx_param.h"

namespace {

// Checks how the SDK's records turn JSON into declared members and free keys, and back into JSON
// or URL query text. Sample has a member for each supported kind, and its member table ties JSON
// keys to those members; a key that matches no member stays free in the same record. Several tests
// are tables of input and expected text, parsed and then read back through get or toJson, so a row
// shows a conversion rule. The records are local to their test; what the tests share is the member
// table, which is built once.
enum class Rank { First, Second, Third };

/// A record with a member of every supported kind, and annotated members.
class Sample : public VXParam {
 public:
  // Declares the Table method that is defined below the class; without it that definition would
  // not compile.
  VX_RECORD(Sample)
  VXText s;
  int i = 0;
  float f = 0;
  double d = 0;
  int64_t l = 0;
  bool b = false;
  Rank e = Rank::First;
  std::shared_ptr<VXUser> r;
  // Optional, so that a list that was never set differs from an empty one.
  std::optional<std::vector<int32_t>> li;
  VXText aliased;
  VXText renamed;
  VXText hidden;
  VXText readOnly;
  // Held by the base record type, so it can also point to a derived record, as the test with
  // setParseKeyType shows.
  std::shared_ptr<VXParam> any;
};

const VXMemberTable& Sample::Table() {
  // Built on first use and extended from the parent's table, so inherited members stay known. The
  // order of entries is the order of writing. The annotations alter the keys: "a|alias" is read
  // under either name and written as "a"; "renamed" is written as "out"; "hidden" is never filled;
  // "readOnly" is read but not written.
  static const VXMemberTable members = VXMembers<Sample>(VXParam::Table())
                                           .String("s", &Sample::s)
                                           .Plain("i", &Sample::i)
                                           .Plain("f", &Sample::f)
                                           .Plain("d", &Sample::d)
                                           .Plain("l", &Sample::l)
                                           .Plain("b", &Sample::b)
                                           .Enum("e", &Sample::e, {"First", "Second", "Third"})
                                           .Record("r", &Sample::r)
                                           .List("li", &Sample::li)
                                           .String("aliased", &Sample::aliased, {JsonKey("a|alias")})
                                           .String("renamed", &Sample::renamed, {JsonKeyOut("out")})
                                           .String("hidden", &Sample::hidden, {JsonKeyIgnore})
                                           .String("readOnly", &Sample::readOnly, {JsonKeyOutIgnore})
                                           .Record("any", &Sample::any);
  return members;
}

TEST(VXEntityTest, FreeTextsKeepTheirFirstSpellingAndNoValueRemovesThem) {
  VXParam param;
  // Traced: "KEY" overwrites the value under the first spelling, so "Key" holds "2"; "a" is added
  // and then removed by the missing value; the missing key adds nothing. One entry remains.
  param.put("Key", "1").put("KEY", "2").put("a", "x").put("a", std::nullopt).put(std::nullopt, "x");
  ASSERT_EQ(param.getDictionary().size(), 1u);
  EXPECT_EQ(param.getDictionary().begin()->first, "Key");
  EXPECT_EQ(param.get("key"), "2");
  EXPECT_EQ(param.toJson(), R"({"Key":"2"})");
}

TEST(VXEntityTest, AParameterRecordKeepsTextThatIsNoJsonObjectWhole) {
  // Broken JSON, plain text and an array are kept whole; empty text gives nothing, and a real
  // object goes into the keys instead.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"{", "{"}, {"ok", "ok"}, {"", std::nullopt}, {"[1]", "[1]"}, {R"({"a":1})", std::nullopt}};
  for (const auto& [text, result] : cases) EXPECT_EQ(VXParam(text).getReslut(), result) << text;
}

TEST(VXEntityTest, FreeKeysAreReadByTheKindOfTheirValue) {
  // One row per reading rule: the JSON read into a parameter record, and the record written back.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"n":5,"x":2.5})", R"({"n":"5","x":"2.5"})"},
      {R"({"b":true,"c":false})", R"({"b":"True","c":"False"})"},
      {R"({"z":null,"e":[]})", R"({})"},
      {R"({"o":{"k":1},"s":"x"})", R"({"s":"x","o":{"k":"1"}})"},
      {R"({"l":["a",1,true]})", R"({"l":["a","1","True"]})"},
      {R"({"n":[1,2.5]})", R"({"n":[1,2]})"},
      {R"({"n":[1.5,2]})", R"({"n":[1.5,2]})"},
      {R"({"t":[true,0,"1"]})", R"({"t":[true,false,true]})"},
      {R"({"p":[{"a":1},{"b":[]}]})", R"({"p":[{"a":"1"},{}]})"},
      {R"({"q":[null,1]})", R"({})"},
      {R"({"K":"1","k":"2"})", R"({"K":"2"})"},
      {R"([1,2])", R"({"_result_":"[1,2]"})"},
  };
  // The first item of a list fixes its type: [1,2.5] becomes whole numbers 1 and 2, [1.5,2] keeps
  // its fraction, and a leading null drops the list. Texts are written ahead of nested records, so
  // "s" comes before "o" though it was read after it.
  for (const auto& [input, written] : cases) EXPECT_EQ(VXParam(input).toJson(), written) << input;
}

TEST(VXEntityTest, AReplyTakesItsMembersAndLeavesTheRestFree) {
  // The text "1" fits the whole-number member code, null leaves msg unset, and x stays free
  // because no member has that name. The empty list y is dropped.
  VXResult result(R"({"code":"1","msg":null,"x":[1,2.5],"y":[]})");
  EXPECT_EQ(result.code, 1);
  EXPECT_FALSE(result.msg);
  const VXValue* x = result.getObj("x");
  ASSERT_NE(x, nullptr);
  const auto* list = x->as<VXListValue>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items.size(), 2u);
  EXPECT_EQ(*list->items[0].as<int32_t>(), 1);
  EXPECT_EQ(*list->items[1].as<int32_t>(), 2);
  EXPECT_EQ(result.getObj("y"), nullptr);
  EXPECT_EQ(VXParam(R"({"_keep_":true})").get("_keep_"), "True");
}

TEST(VXEntityTest, MembersWithoutAValueAreLeftOutOrWrittenAsNull) {
  VXResult result;
  result.code = 1;
  EXPECT_EQ(result.toJson(), R"({"code":1})");
  EXPECT_EQ(result.toJsonWithNull(), R"({"code":1})");
  // Of the three writers compared here, this is the one that names unset members, as null.
  EXPECT_EQ(VXJsonUtil::VXEntityToJsonString(&result), R"({"code":1,"msg":null,"data":null})");
  EXPECT_EQ(VXJsonUtil::VXEntityToJsonString(nullptr), "{}");
}

TEST(VXEntityTest, DeclaredMembersConvertTheValueToTheirType) {
  struct Case {
    const char* json;
    const char* member;
    const char* expected;
  };
  // Fractions are cut toward zero, so 7.9 gives 7 and -7.9 gives -7. For a bool the number 1 is
  // true and 2 is not. An enum takes its name in either case or its index from zero, so 2 is
  // Third, and an unknown name leaves First. Items that are not numbers are skipped in a number
  // list.
  const Case cases[] = {
      {R"({"s":{"a":1}})", "s", R"({"a":1})"},
      {R"({"s":[1]})", "s", ""},
      {R"({"S":2.5})", "s", "2.5"},
      {R"({"i":"7"})", "i", "7"},
      {R"({"i":7.9})", "i", "7"},
      {R"({"i":-7.9})", "i", "-7"},
      {R"({"f":"1.5"})", "f", "1.5"},
      {R"({"d":0.25})", "d", "0.25"},
      {R"({"l":"12345678901"})", "l", "12345678901"},
      {R"({"l":"x"})", "l", "0"},
      {R"({"b":"TRUE"})", "b", "True"},
      {R"({"b":1})", "b", "True"},
      {R"({"b":2})", "b", "False"},
      {R"({"e":"second"})", "e", "Second"},
      {R"({"e":2})", "e", "Third"},
      {R"({"e":"x"})", "e", "First"},
      {R"({"r":{"uid":"u","extra":1}})", "r", R"({"uid":"u","extra":"1"})"},
      {R"({"li":[1,"2",2.7,"x"]})", "li", "[1,2,2]"},
      {R"({"alias":"v"})", "aliased", "v"},
      {R"({"A":"v"})", "aliased", "v"},
      {R"({"any":"plain"})", "any", R"({"_result_":"plain"})"},
      {R"({"any":"{\"k\":1}"})", "any", R"({"k":"1"})"},
      {R"({"any":[1]})", "any", "{}"},
  };
  // get turns a member into text, so members of different types can be compared in one table.
  for (const Case& c : cases) EXPECT_EQ(Sample(c.json).get(c.member), c.expected) << c.json;
}

TEST(VXEntityTest, AValueThatDoesNotFitItsMemberIsLoggedAndDropped) {
  engine::LogCapture log;
  // A number cannot become a list, nor "many" a whole number; each failure logs one message, hence
  // the two counted below.
  Sample sample(R"({"li":5,"i":"many"})");
  EXPECT_FALSE(sample.li);
  EXPECT_EQ(sample.i, 0);
  EXPECT_EQ(sample.getObj("li"), nullptr) << "the key is dropped, not kept free";
  EXPECT_EQ(log.Count("VXJson SetValue("), 2);
}

TEST(VXEntityTest, AnnotationsNameTheKeysWrittenAndIgnored) {
  Sample sample(R"({"hidden":"h","readOnly":"r","renamed":"n","aliased":"a"})");
  EXPECT_FALSE(sample.hidden);
  EXPECT_EQ(sample.readOnly, "r");
  // The ignored key comes last because free keys follow the members. The enum is written as its
  // number here, while a URL query uses its name.
  EXPECT_EQ(sample.toJson(), R"({"i":0,"f":0,"d":0,"l":0,"b":false,"e":0,"a":"a","out":"n","hidden":"h"})")
      << "an ignored member's key stays free";
}

TEST(VXEntityTest, GetPrefersFreeTextsThenTheExactMemberThenFreeValues) {
  Sample sample(R"({"s":"member","l":3,"list":[1,2],"user":{"uid":"u"}})");
  EXPECT_EQ(sample.get("s"), "member");
  EXPECT_EQ(sample.get("L"), "3") << "a member matched ignoring case";
  EXPECT_EQ(sample.get("r"), std::nullopt) << "the exact member without a value";
  EXPECT_EQ(sample.get("list"), "[1,2]");
  EXPECT_EQ(sample.get("user"), R"({"uid":"u"})");
  // The free text now hides the member of the same name, because get looks at free texts first.
  sample.put("s", "free");
  EXPECT_EQ(sample.get("s"), "free");
  EXPECT_EQ(sample.get(std::nullopt), std::nullopt);
  // The default is used only when the key is not found, as in the next check.
  EXPECT_EQ(sample.get<int>("l", 9), 3);
  EXPECT_EQ(sample.get<int>("nothing", 9), 9);
}

TEST(VXEntityTest, ParsingTextsAndLists) {
  EXPECT_EQ(VXEntity::parseValue<int>("12", 0), 12);
  // Text must be a whole number to the end, so "1.5" falls back to the default 4; a JSON number
  // such as 7.9 is cut instead.
  EXPECT_EQ(VXEntity::parseValue<int>("1.5", 4), 4);
  EXPECT_EQ(VXEntity::parseValue<double>("1.5", 0), 1.5);
  EXPECT_TRUE(VXEntity::parseValue<bool>("TRUE", false));
  EXPECT_TRUE(VXEntity::parseValue<bool>("1", false));
  // Text that is present but not a true word reads as false, even though the default is true.
  EXPECT_FALSE(VXEntity::parseValue<bool>("yes", true));
  EXPECT_EQ(VXEntity::parseValue<std::string>(std::nullopt, "d"), "d");
  EXPECT_EQ(VXEntity::parseValue<VXUser>(R"({"uid":"u"})", VXUser()).uid, "u");

  const auto users = VXJsonUtil::parseList<VXUser>(R"([{"uid":"a"},{"uid":"b"}])");
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[1].uid, "b");
  // The unreadable "x" is left out and not replaced by zero, so the result can be shorter than the
  // input.
  EXPECT_EQ(VXJsonUtil::parseList<int32_t>(R"([1,"2","x"])"), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(VXJsonUtil::parseList<int32_t>("bad").empty());
  // The items are joined without quotes, so this text is not JSON; a missing list is written like
  // an empty one.
  EXPECT_EQ(VXJsonUtil::listToString(std::optional<std::vector<std::string>>({"a", "b"})), "[a,b]");
  EXPECT_EQ(VXJsonUtil::listToString(std::optional<std::vector<bool>>()), "[]");
}

TEST(VXEntityTest, AMemberCanBeReadAsARecordTypeItsDeclaredTypeTakes) {
  Sample sample;
  // Must come before fromJson, since it decides which record type is created while parsing. The
  // key matches ignoring case.
  sample.setParseKeyType<VXUser>("ANY");
  sample.fromJson(R"({"any":{"uid":"u","name":"n"}})");
  ASSERT_TRUE(std::dynamic_pointer_cast<VXUser>(sample.any));
  EXPECT_EQ(std::dynamic_pointer_cast<VXUser>(sample.any)->name, "n");
}

TEST(VXEntityTest, UrlQueriesEscapeKeysAndValues) {
  VXParam param;
  param.put("a", "x y").put("b", "1&2");
  // A space becomes a plus and the ampersand %26, so a value cannot split the query.
  EXPECT_EQ(param.ToUrlQuery(), "a=x+y&b=1%262");
  // A missing address is written as the word null.
  EXPECT_EQ(param.FillUrl(std::nullopt), "null?a=x+y&b=1%262");
  // The address already has a question mark, so the query is joined with an ampersand.
  EXPECT_EQ(param.FillUrl("https://h/p?k=1"), "https://h/p?k=1&a=x+y&b=1%262");
  VXRole role;
  role.roleId = "7";
  role.put("extra", "e");
  // Unset members are left out, and the free key follows the members.
  EXPECT_EQ(role.ToUrlQuery(), "roleId=7&extra=e");
  Sample sample;
  sample.b = true;
  sample.renamed = "n";
  EXPECT_EQ(sample.ToUrlQuery(), "i=0&f=0&d=0&l=0&b=True&e=First&out=n");
}

TEST(VXEntityTest, FromMergesAnotherRecord) {
  VXParam into(R"({"a":"1"})");
  VXResult other;
  other.code = 2;
  // Values arrive as text, so the number 2 becomes "2". A null record changes nothing and the
  // chain goes on.
  into.from(&other).from(nullptr);
  EXPECT_EQ(into.toJson(), R"({"a":"1","code":"2"})");
}

}  // namespace
