// Whole scene objects: registered component serialisers, references by identity, loading into
// existing objects.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_identities.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

class GridSquare : public Cloneable<GridSquare> {
 public:
  bool containsItem = false;
  Ref<GridSquare> neighbour;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("containsItem", containsItem);
    fields("neighbour", neighbour);
    fields.Property("enabled", [this] { return enabled(); }, [this](bool on) { SetEnabled(on); });
  }
};

class Backpack : public Cloneable<Backpack> {
 public:
  std::vector<std::string> items;
  Ref<GridSquare> firstSquare;
  Ref<GameObject> cardPrefab;     // an authored template
  Ref<Transform> cardFrame;       // a part of it
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("items", items);
    fields("firstSquare", firstSquare);
    fields("cardPrefab", cardPrefab);
    fields("cardFrame", cardFrame);
  }
};

class DungeonPlayer : public Cloneable<DungeonPlayer> {
 public:
  Ref<GridSquare> square;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("square", square);
  }
};

class Sparkles : public Cloneable<Sparkles> {};  // not registered: never saved

class SaveObjectTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SaveComponents::Register<GridSquare>("GridSquare");
    SaveComponents::Register<Backpack>("Backpack");
    SaveComponents::Register<DungeonPlayer>("DungeonPlayer");
    Templates::Register("Card", [](GameObject& root) { GameObject::Create("Frame", &root.transform()); });
  }

  void SetUp() override {
    backpack = GameObject::Create("backpack");
    backpack->tag = "Inventory";
    backpack->transform().SetLocalPosition({1, 2, -2});
    backpack->transform().SetLocalScale({2, 2, 1});
    bag = backpack->AddComponent<Backpack>();
    backpack->AddComponent<Sparkles>();
    for (const char* name : {"square0", "square1"}) {
      GameObject* square = GameObject::Create(name, &backpack->transform());
      squares.push_back(square->AddComponent<GridSquare>());
    }
    squares[0]->neighbour = squares[1];  // points forward in the tree
    squares[1]->neighbour = squares[0];
    squares[1]->containsItem = true;
    squares[1]->SetEnabled(false);
    squares[1]->gameObject().SetActive(false);
    squares[1]->transform().SetLocalEulerAngles({0, 0, 90});
    bag->items = {"Wooden Sword", "Banana"};
    bag->firstSquare = squares[0];
    bag->cardPrefab = Templates::Get("Card");
    bag->cardFrame = Templates::Get("Card")->transform().Find("Frame");
  }

  HeadlessEngine engine{SATCHEL_CONTENT_DIR};
  SaveSettings settings{"knwRun_0.sav"};
  GameObject* backpack = nullptr;
  Backpack* bag = nullptr;
  std::vector<GridSquare*> squares;
};

TEST_F(SaveObjectTree, ATreeLoadsAsANewObjectWithItsReferences) {
  SaveStore::Save("backpack", *backpack, settings);
  DestroyImmediate(backpack);

  auto* loaded = SaveStore::Load<GameObject*>("backpack", settings);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "backpack");
  EXPECT_EQ(loaded->tag, "Inventory");
  EXPECT_EQ(loaded->transform().localPosition(), (Vector3{1, 2, -2}));
  EXPECT_EQ(loaded->transform().localScale(), (Vector3{2, 2, 1}));
  EXPECT_FALSE(loaded->GetComponent<Sparkles>());
  auto* loadedBag = loaded->GetComponent<Backpack>();
  ASSERT_TRUE(loadedBag);
  EXPECT_EQ(loadedBag->items, (std::vector<std::string>{"Wooden Sword", "Banana"}));
  EXPECT_EQ(loadedBag->cardPrefab.get(), Templates::Get("Card"));
  EXPECT_EQ(loadedBag->cardFrame.get(), Templates::Get("Card")->transform().Find("Frame"));

  ASSERT_EQ(loaded->transform().childCount(), 2);
  auto* first = loaded->transform().GetChild(0)->gameObject().GetComponent<GridSquare>();
  auto* second = loaded->transform().GetChild(1)->gameObject().GetComponent<GridSquare>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(loadedBag->firstSquare.get(), first);
  EXPECT_EQ(first->neighbour.get(), second);
  EXPECT_EQ(second->neighbour.get(), first);
  EXPECT_TRUE(second->containsItem);
  EXPECT_FALSE(second->enabled());
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(second->transform().localEulerAngles().z, 90);
}

TEST_F(SaveObjectTree, ReferencesFromAnotherKeyResolveToTheLoadedObjects) {
  auto* hero = GameObject::Create("dungeonPlayer")->AddComponent<DungeonPlayer>();
  hero->square = squares[1];
  SaveStore::Save("backpack", *backpack, settings);
  SaveStore::Save("dungeonPlayer", hero->gameObject(), settings);
  DestroyImmediate(backpack);
  DestroyImmediate(&hero->gameObject());

  auto* loaded = SaveStore::Load<GameObject*>("backpack", settings);
  auto* loadedHero = SaveStore::Load<GameObject*>("dungeonPlayer", settings)->GetComponent<DungeonPlayer>();
  EXPECT_EQ(loadedHero->square.get(), loaded->transform().GetChild(1)->gameObject().GetComponent<GridSquare>());
}

TEST_F(SaveObjectTree, LoadingIntoAnExistingObjectReusesItsPartsAndCreatesTheMissingOnes) {
  SaveStore::Save("backpack", *backpack, settings);
  bag->items.clear();
  squares[0]->containsItem = true;
  squares[1]->neighbour = nullptr;
  DestroyImmediate(&squares[0]->gameObject());  // a child the file still has

  SaveStore::LoadInto("backpack", *backpack, settings);
  EXPECT_EQ(backpack->GetComponents<Backpack>(), std::vector<Backpack*>{bag});
  EXPECT_EQ(bag->items, (std::vector<std::string>{"Wooden Sword", "Banana"}));
  ASSERT_EQ(backpack->transform().childCount(), 2);
  EXPECT_EQ(backpack->transform().GetChild(1), &squares[1]->transform());  // the same object, in its place
  auto* recreated = backpack->transform().GetChild(0)->gameObject().GetComponent<GridSquare>();
  ASSERT_TRUE(recreated);
  EXPECT_EQ(recreated->gameObject().name, "square0");
  EXPECT_FALSE(recreated->containsItem);
  EXPECT_EQ(squares[1]->neighbour.get(), recreated);
  EXPECT_EQ(bag->firstSquare.get(), recreated);
}

TEST_F(SaveObjectTree, UnknownComponentTypesAndPropertiesAreSkipped) {
  SaveSettings plain("plain.sav", SaveLocation::File, SaveEncryption::None);
  SaveStore::Save("backpack", *backpack, plain);
  std::string text = SaveStore::LoadRawString(plain);
  auto replace = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
  replace("\"type\":\"Backpack\"", "\"type\":\"RetiredBackpack\"");
  replace("\"containsItem\":", "\"retiredField\":[1,2],\"containsItem\":");
  SaveStore::SaveRaw(text, plain);
  DestroyImmediate(backpack);

  LogCapture log;
  auto* loaded = SaveStore::Load<GameObject*>("backpack", plain);
  EXPECT_TRUE(log.Contains("RetiredBackpack"));
  EXPECT_FALSE(loaded->GetComponent<Backpack>());
  EXPECT_TRUE(loaded->transform().GetChild(1)->gameObject().GetComponent<GridSquare>()->containsItem);
}

TEST_F(SaveObjectTree, AReferenceToAnObjectThatIsGoneLoadsEmpty) {
  auto* hero = GameObject::Create("dungeonPlayer")->AddComponent<DungeonPlayer>();
  hero->square = squares[0];
  SaveStore::Save("dungeonPlayer", hero->gameObject(), settings);
  DestroyImmediate(backpack);
  hero->square = nullptr;
  LogCapture log;
  SaveStore::LoadInto("dungeonPlayer", hero->gameObject(), settings);
  EXPECT_FALSE(hero->square);
  EXPECT_TRUE(log.Contains("names no loaded object"));
}

TEST_F(SaveObjectTree, AReferenceToAnObjectOfAnotherTypeIsRefused) {
  auto* hero = GameObject::Create("dungeonPlayer")->AddComponent<DungeonPlayer>();
  SaveStore::Save("ref", Ref<Backpack>(bag), settings);
  EXPECT_EQ(SaveStore::Load<Ref<Backpack>>("ref", settings).get(), bag);
  EXPECT_THROW((void)SaveStore::Load<Ref<GridSquare>>("ref", settings), SaveTypeMismatch);
  EXPECT_FALSE(hero->square);
}

TEST_F(SaveObjectTree, ForgettingDestroyedObjectsKeepsTheLiveOnes) {
  SaveIdentities& identities = SaveIdentities::current();
  std::string id = identities.IdOf(*bag);
  for (int i = 0; i < 3000; ++i) {
    auto* spark = GameObject::Create("spark");
    (void)identities.IdOf(*spark);
    DestroyImmediate(spark);
  }
  EXPECT_EQ(identities.Find(id), bag);
  EXPECT_EQ(identities.IdOf(*bag), id);
}

}  // namespace
