// One record a JSON file: written whole, read back, and a missing file reads as a default
// record without making one.
#include "diagnostics/json_mgr.h"

#include <gtest/gtest.h>

#include "platform/testing/headless_engine.h"

namespace {

// Saves a small record through the shared JsonMgr with each of its two serializers and loads it
// back with the same one, beginning with an absent file and ending with a broken one.
struct Tally {
  int runs = 0;
  std::string hero = "Dadod";
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Tally, runs, hero)
};

TEST(JsonMgr, ARecordReadsBackAndAMissingFileGivesTheDefault) {
  engine::HeadlessEngine engine;
  using Type = JsonMgr::JsonType;
  const Tally missing = JsonMgr::instance.LoadData<Tally>("tally", Type::JsonUtlity);
  EXPECT_EQ(missing.runs, 0);
  EXPECT_FALSE(engine::File::Exists(JsonMgr::DataPath("tally")));
  for (const Type type : {Type::JsonUtlity, Type::LitJson}) {
    ASSERT_TRUE(JsonMgr::instance.SaveData(Tally{7, "Zodo"}, "tally", type));
    const Tally back = JsonMgr::instance.LoadData<Tally>("tally", type);
    EXPECT_EQ(back.runs, 7);
    EXPECT_EQ(back.hero, "Zodo");
  }
  // LitJson came last in the loop, so this is the file it wrote.
  EXPECT_NE(engine::File::ReadAllText(JsonMgr::DataPath("tally")).value_or("").find("\n  \"runs\": 7"), std::string::npos)
      << "the object mapper writes indented";
  // Text that breaks off before a value must throw, whereas an absent file quietly gives the
  // default.
  engine::File::WriteAllText(JsonMgr::DataPath("tally"), "{\"runs\": ");
  EXPECT_ANY_THROW((void)JsonMgr::instance.LoadData<Tally>("tally", Type::JsonUtlity));
}

}  // namespace
