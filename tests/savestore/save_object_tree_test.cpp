// Whole scene objects: registered component serialisers, references by identity, loading into
// existing objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/core/template_origin.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_identities.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// Saves whole trees of scene objects and checks what comes back, either as a new object or loaded
// into an existing one. Components list their saved fields in SaveFields and are registered under
// a type name before the tests run; Sparkles is left unregistered to show what is not saved. The
// main fixture builds a bag with two squares that refer to each other, and most tests save it,
// change or destroy it, load it and compare. A second fixture runs two engines in turn over one
// data folder, where saved parts are matched to freshly built objects or made again from
// templates.
class GridSquare : public Cloneable<GridSquare> {
 public:
  bool containsItem = false;
  Ref<GridSquare> neighbour;
  // The same function serves saving and loading: the Fields object passed in decides whether a
  // member is read or assigned, so each name is given once.
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("containsItem", containsItem);
    fields("neighbour", neighbour);
    // The on/off state sits behind accessors, so it is handed over as a getter and a setter, and a
    // load goes through SetEnabled.
    fields.Property("enabled", [this] { return enabled(); }, [this](bool on) { SetEnabled(on); });
  }
};

// Holds three kinds of reference: to a component in its own tree, to the root of a template, and
// to a part inside a template.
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

// Lives in a tree of its own and points into the bag's, so its reference has to cross from one key
// of the file to another.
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
  // Runs once, before any engine of the fixture exists, so the registrations have to outlast the
  // engine that each test makes and drops.
  static void SetUpTestSuite() {
    SaveComponents::Register<GridSquare>("GridSquare");
    SaveComponents::Register<Backpack>("Backpack");
    SaveComponents::Register<DungeonPlayer>("DungeonPlayer");
    Templates::Register("Card", [](GameObject& root) { GameObject::Create("Frame", &root.transform()); });
    RegisterCoin();
  }

 public:
  /// A template with a part that is never saved (its sparkles) and a child of its own.
  static void RegisterCoin() {
    Templates::Register("Coin", [](GameObject& root) {
      root.AddComponent<Sparkles>();
      root.AddComponent<GridSquare>();
      // Glint carries no registered component, so its Sparkles can come back only from the
      // template.
      GameObject::Create("Glint", &root.transform())->AddComponent<Sparkles>();
    });
    // A grouping whose script lays its parts out when it starts; only its parts are saved.
    Templates::Register("Rack", [](GameObject& root) {
      root.AddComponent<Sparkles>();
      GameObject* peg = GameObject::Create("Peg", &root.transform());
      // The peg holds the registered component, so a rack has something to save although its root
      // has none.
      peg->AddComponent<GridSquare>();
      peg->AddComponent<Sparkles>();
    });
  }

 protected:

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
    // The second square gets a value other than the default for each state, so a load that skipped
    // one would show. The component and its object are switched off separately because they are
    // two separate states.
    squares[1]->containsItem = true;
    squares[1]->SetEnabled(false);
    squares[1]->gameObject().SetActive(false);
    squares[1]->transform().SetLocalEulerAngles({0, 0, 90});
    bag->items = {"Wooden Sword", "Banana"};
    bag->firstSquare = squares[0];
    bag->cardPrefab = Templates::Get("Card");
    // Frame is looked up in the template itself and not in an instance, so the reference names a
    // part of a template.
    bag->cardFrame = Templates::Get("Card")->transform().Find("Frame");
  }

  HeadlessEngine engine{engine::source_tree::Content()};
  SaveSettings settings{"knwRun_0.sav"};
  // These raw pointers refer to objects in the engine's scene; once a test destroys one, its
  // pointer must not be followed again.
  GameObject* backpack = nullptr;
  Backpack* bag = nullptr;
  std::vector<GridSquare*> squares;
};

TEST_F(SaveObjectTree, ATreeLoadsAsANewObjectWithItsReferences) {
  SaveStore::Save("backpack", *backpack, settings);
  // With the original gone, the references checked below can be met only by the newly loaded
  // objects.
  DestroyImmediate(backpack);

  auto* loaded = SaveStore::Load<GameObject*>("backpack", settings);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "backpack");
  EXPECT_EQ(loaded->tag, "Inventory");
  EXPECT_EQ(loaded->transform().localPosition(), (Vector3{1, 2, -2}));
  EXPECT_EQ(loaded->transform().localScale(), (Vector3{2, 2, 1}));
  // The bag was made in code, so there is no template to supply the unregistered component.
  EXPECT_FALSE(loaded->GetComponent<Sparkles>());
  auto* loadedBag = loaded->GetComponent<Backpack>();
  ASSERT_TRUE(loadedBag);
  EXPECT_EQ(loadedBag->items, (std::vector<std::string>{"Wooden Sword", "Banana"}));
  // Template references are compared by address: they must lead to the registered template, not to
  // a copy of it.
  EXPECT_EQ(loadedBag->cardPrefab.get(), Templates::Get("Card"));
  EXPECT_EQ(loadedBag->cardFrame.get(), Templates::Get("Card")->transform().Find("Frame"));

  ASSERT_EQ(loaded->transform().childCount(), 2);
  auto* first = loaded->transform().GetChild(0)->gameObject().GetComponent<GridSquare>();
  auto* second = loaded->transform().GetChild(1)->gameObject().GetComponent<GridSquare>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(loadedBag->firstSquare.get(), first);
  // The first square names one that comes after it in the tree, and the second names one before
  // it, so neither direction may depend on the order of reading.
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

  // The bag is loaded first so that its squares exist when the hero's reference is resolved; a
  // reference whose target is absent loads empty.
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
  // One component at the old address shows that the load filled the existing Backpack and did not
  // add a second.
  EXPECT_EQ(backpack->GetComponents<Backpack>(), std::vector<Backpack*>{bag});
  EXPECT_EQ(bag->items, (std::vector<std::string>{"Wooden Sword", "Banana"}));
  ASSERT_EQ(backpack->transform().childCount(), 2);
  // Destroying square0 moved square1 up to index 0, so the load has to put the recreated child in
  // front of it again.
  EXPECT_EQ(backpack->transform().GetChild(1), &squares[1]->transform());  // the same object, in its place
  auto* recreated = backpack->transform().GetChild(0)->gameObject().GetComponent<GridSquare>();
  ASSERT_TRUE(recreated);
  EXPECT_EQ(recreated->gameObject().name, "square0");
  EXPECT_FALSE(recreated->containsItem);
  // The saved identity of the destroyed square now belongs to the recreated one, so references
  // from the surviving square and from the bag both reach it.
  EXPECT_EQ(squares[1]->neighbour.get(), recreated);
  EXPECT_EQ(bag->firstSquare.get(), recreated);
}

TEST_F(SaveObjectTree, ACopyRemembersItsTemplateAndACopyOfTheCopyTheSameOne) {
  GameObject* coin = Instantiate(*Templates::Get("Coin"), &backpack->transform());
  // Copied from the copy, yet its origin must be the template and not coin.
  GameObject* again = Instantiate(*coin);
  EXPECT_EQ(TemplateOrigin(*coin), Templates::Get("Coin"));
  EXPECT_EQ(TemplateOrigin(*again), Templates::Get("Coin"));
  // Origins are kept for parts as well: the first child of the second copy leads to the first
  // child of the template.
  EXPECT_EQ(TemplateOrigin(again->transform().GetChild(0)->gameObject()),
            &Templates::Get("Coin")->transform().GetChild(0)->gameObject());
  EXPECT_EQ(TemplateOrigin(*backpack), nullptr) << "made in code";
}

TEST_F(SaveObjectTree, ChildrenTheFileDoesNotHoldLeaveAndMovedOnesComeBack) {
  SaveStore::Save("backpack", *backpack, settings);
  GameObject* later = GameObject::Create("bought later", &backpack->transform());
  squares[1]->transform().SetParent(nullptr);  // dropped out of the bag after the save

  SaveStore::LoadInto("backpack", *backpack, settings);
  EXPECT_EQ(squares[1]->transform().parent(), &backpack->transform());
  EXPECT_EQ(backpack->transform().GetChild(1), &squares[1]->transform());
  // A Ref reads as empty once its object is destroyed, whereas the raw pointer would be left
  // dangling.
  Ref<GameObject> gone(later);
  // Destruction may wait for the end of the frame, so the removed child is looked for only after
  // one has run.
  engine.RunFrames(1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(backpack->transform().childCount(), 2);
}

TEST_F(SaveObjectTree, UnknownComponentTypesAndPropertiesAreSkipped) {
  SaveSettings plain("plain.sav", SaveLocation::File, SaveEncryption::None);
  SaveStore::Save("backpack", *backpack, plain);
  std::string text = SaveStore::LoadRawString(plain);
  // Replaces the first match only. If the text is not found, find gives npos and string::replace
  // throws, so a change in the written format fails the test instead of leaving the text unedited.
  auto replace = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
  replace("\"type\":\"Backpack\"", "\"type\":\"RetiredBackpack\"");
  replace("\"containsItem\":", "\"retiredField\":[1,2],\"containsItem\":");
  SaveStore::SaveRaw(text, plain);
  DestroyImmediate(backpack);

  LogCapture log;
  auto* loaded = SaveStore::Load<GameObject*>("backpack", plain);
  EXPECT_TRUE(log.Contains("RetiredBackpack"));
  EXPECT_FALSE(loaded->GetComponent<Backpack>());
  // Dropping the unknown component from the root does not stop its children from loading with
  // their values.
  EXPECT_TRUE(loaded->transform().GetChild(1)->gameObject().GetComponent<GridSquare>()->containsItem);
}

TEST_F(SaveObjectTree, AReferenceToAnObjectThatIsGoneLoadsEmpty) {
  auto* hero = GameObject::Create("dungeonPlayer")->AddComponent<DungeonPlayer>();
  hero->square = squares[0];
  SaveStore::Save("dungeonPlayer", hero->gameObject(), settings);
  DestroyImmediate(backpack);
  hero->square = nullptr;
  LogCapture log;
  // The target was destroyed after the save, so its identity finds nothing; the field is left
  // empty with a line in the log, and the load does not throw.
  SaveStore::LoadInto("dungeonPlayer", hero->gameObject(), settings);
  EXPECT_FALSE(hero->square);
  EXPECT_TRUE(log.Contains("names no loaded object"));
}

TEST_F(SaveObjectTree, AReferenceToAnObjectOfAnotherTypeIsRefused) {
  auto* hero = GameObject::Create("dungeonPlayer")->AddComponent<DungeonPlayer>();
  SaveStore::Save("ref", Ref<Backpack>(bag), settings);
  EXPECT_EQ(SaveStore::Load<Ref<Backpack>>("ref", settings).get(), bag);
  // The stored identity still finds bag, but as a Backpack. A live object of the wrong type raises
  // an error, unlike a missing one, which loads empty.
  EXPECT_THROW((void)SaveStore::Load<Ref<GridSquare>>("ref", settings), SaveTypeMismatch);
  EXPECT_FALSE(hero->square);
}

TEST_F(SaveObjectTree, ForgettingDestroyedObjectsKeepsTheLiveOnes) {
  SaveIdentities& identities = SaveIdentities::current();
  std::string id = identities.IdOf(*bag);
  // Each object gets an identity and is destroyed at once, so dead entries pile up, and any
  // clearing of them has to spare the one for bag.
  for (int i = 0; i < 3000; ++i) {
    auto* spark = GameObject::Create("spark");
    (void)identities.IdOf(*spark);
    DestroyImmediate(spark);
  }
  // Both directions are checked: from identity to object, and from object to the same identity.
  EXPECT_EQ(identities.Find(id), bag);
  EXPECT_EQ(identities.IdOf(*bag), id);
}

/// Two engines on one data folder, one after the other, as the game started twice.
class SaveObjectTreeRestart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SaveComponents::Register<GridSquare>("GridSquare");
    SaveObjectTree::RegisterCoin();
  }
  // The engines are locals of the test body, so they are gone before the folder they used is
  // removed.
  ~SaveObjectTreeRestart() override { std::filesystem::remove_all(folder); }
  [[nodiscard]] EngineOptions Options() const {
    EngineOptions options;
    options.persistentDataPath = folder;
    options.contentPath = engine::source_tree::Content();
    return options;
  }
  /// The scene as its builder makes it: the bag with its one authored square.
  static GameObject* BuildBag() {
    GameObject* bag = GameObject::Create("backpack");
    GameObject::Create("square0", &bag->transform())->AddComponent<GridSquare>();
    return bag;
  }

  // The random suffix keeps test runs on the same machine out of each other's folders.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("satchel-tree-" + std::to_string(std::random_device{}()));
  SaveSettings settings{"knwRun_0.sav"};
};

TEST_F(SaveObjectTreeRestart, ANewEngineReusesTheBuiltObjectsByNameAndMakesCopiesAgainFromTheirTemplates) {
  {
    // The block destroys the first engine before the second starts, so the state of the bag can
    // come back only through the file.
    Engine first(Options());
    GameObject* bag = BuildBag();
    bag->transform().GetChild(0)->gameObject().GetComponent<GridSquare>()->containsItem = true;
    // The x values match the child indices checked after the load: the square is child 0, the
    // coins are 1 and 2, and the rack is 3.
    for (float x : {1.0f, 2.0f}) {
      GameObject* coin = Instantiate(*Templates::Get("Coin"), &bag->transform());
      coin->transform().SetLocalPosition({x, 0, 0});
      coin->GetComponent<GridSquare>()->neighbour = bag->transform().GetChild(0)->gameObject().GetComponent<GridSquare>();
    }
    Instantiate(*Templates::Get("Rack"), &bag->transform());
    SaveStore::Save("backpack", *bag, settings);
  }
  Engine second(Options());
  GameObject* bag = BuildBag();
  Ref<GameObject> square(&bag->transform().GetChild(0)->gameObject());
  Ref<GameObject> stranger(Instantiate(*Templates::Get("Coin"), &bag->transform()));  // not in the file
  // A saved coin is called Coin(Clone), so a different name keeps this one from being taken for it
  // by name.
  stranger->name = "Coin(Clone) of this start";
  SaveStore::LoadInto("backpack", *bag, settings);
  second.RunFrames(1);

  EXPECT_FALSE(stranger);
  // The square, two coins and the rack make four; the stranger has been removed.
  ASSERT_EQ(bag->transform().childCount(), 4);
  GameObject& rack = bag->transform().GetChild(3)->gameObject();
  EXPECT_FALSE(rack.GetComponent<Sparkles>()) << "a grouping without saved parts comes back bare";
  ASSERT_EQ(rack.transform().childCount(), 1);
  EXPECT_TRUE(rack.transform().GetChild(0)->gameObject().GetComponent<Sparkles>()) << "its parts from the template";
  EXPECT_EQ(&bag->transform().GetChild(0)->gameObject(), square.get()) << "the built square, by its name";
  EXPECT_TRUE(square->GetComponent<GridSquare>()->containsItem);
  for (int i = 1; i <= 2; ++i) {
    GameObject& coin = bag->transform().GetChild(i)->gameObject();
    EXPECT_EQ(coin.name, "Coin(Clone)");
    EXPECT_EQ(coin.transform().localPosition().x, float(i));
    EXPECT_TRUE(coin.GetComponent<Sparkles>()) << "the template's unsaved parts come with the copy";
    // The template already brings a GridSquare, so the saved values must go into that one; a
    // second would mean the load had added its own.
    EXPECT_EQ(coin.GetComponents<GridSquare>().size(), 1u);
    EXPECT_EQ(coin.GetComponent<GridSquare>()->neighbour.get(), square->GetComponent<GridSquare>());
    ASSERT_EQ(coin.transform().childCount(), 1);
    EXPECT_TRUE(coin.transform().GetChild(0)->gameObject().GetComponent<Sparkles>());
    EXPECT_EQ(TemplateOrigin(coin), Templates::Get("Coin"));
  }
}

}  // namespace
