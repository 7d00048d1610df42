// Writes the save store fuzz target's seeds: files of every kind of value, plain and encrypted,
// as the store itself writes them. Usage: save_store_seeds <folder>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "fuzz/save_store_fuzzing.h"
#include "platform/core/application.h"
#include "platform/core/math.h"
#include "platform/storage/files.h"
#include "platform/util/random.h"

using namespace engine;

int main(int argc, char** argv) {
  // The folder is the one argument taken, so argc must be 2; any other count ends with exit code
  // 2, which stays distinct from the 1 for a failed copy.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // Comes before any object is made or saved: it sets the pass phrase used for the sealed file and
  // registers SavedMarker, which the pouch carries.
  fuzzing::SaveStoreEngine();

  GameObject* bag = GameObject::Create("Backpack");
  GameObject* pouch = GameObject::Create("Pouch", &bag->transform());
  auto* marker = pouch->AddComponent<fuzzing::SavedMarker>();
  marker->count = 3;
  marker->label = "魔石 mana stone";
  // The pouch is the bag's child, so this reference points from inside the saved tree back up to
  // its root.
  marker->target = bag;

  for (SaveEncryption encryption : {SaveEncryption::None, SaveEncryption::Default}) {
    const bool plain = encryption == SaveEncryption::None;
    // Each encryption gets its own file, and all the saves below add their keys to it.
    const SaveSettings settings(plain ? "plain.sav" : "sealed.sav", SaveLocation::File, encryption);
    SaveStore::Save("gold", 120, settings);
    SaveStore::Save("heat", 0.75f, settings);
    SaveStore::Save("ironMan", true, settings);
    SaveStore::Save("hero", std::string("Zuvizuvu 祖维"), settings);
    SaveStore::Save("savedAt", SaveDateTime(std::chrono::seconds(1767225600)), settings);
    SaveStore::Save("floors", std::vector<int>{1, 2, 3}, settings);
    SaveStore::Save("names", std::vector<std::string>{"Rat", "Rat King"}, settings);
    SaveStore::Save("position", Vector3{1.5f, -2, 1000}, settings);
    SaveStore::Save("cell", Vector2Int{4, 7}, settings);
    SaveStore::Save("tint", Color{1, 0.5f, 0.25f, 1}, settings);
    SaveStore::Save("randomState", RandomGenerator(42).state(), settings);
    SaveStore::Save("backpack", *bag, settings);
    SaveStore::Save("focus", Ref<GameObject>(pouch), settings);
    // Read back only after the last save, so the copied seed holds every key, byte for byte as the
    // store left it.
    const auto written = File::ReadAllBytes(Application::persistentDataPath() / settings.path);
    if (!written || !File::WriteAllBytes(folder / settings.path, *written)) return 1;
  }
  return 0;
}
