// Feeds the save store a file of any bytes, read as plain and as sealed text: every failure
// must be a SaveError, never a crash, a hang or another exception.
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

#include "fuzz/save_store_fuzzing.h"
#include "platform/core/application.h"
#include "platform/core/math.h"
#include "platform/core/object_registry.h"
#include "platform/util/random.h"

using namespace engine;

namespace {

template <class T>
void TryLoad(const std::string& key, const SaveSettings& settings) {
  try {
    (void)SaveStore::Load<T>(key, settings);
  } catch (const SaveError&) {  // another kind under this key, or a value that does not fit
  }
}

void LoadTree(const std::string& key, const SaveSettings& settings) {
  GameObject* root = nullptr;
  try {
    SaveStore::LoadInto(key, root, settings);
  } catch (const SaveError&) {
  }
  if (root) DestroyImmediate(root);
}

// Loads every key of the file as every kind of value.
void ReadEverything(const SaveSettings& settings) {
  const std::string text = SaveStore::LoadRawString(settings);
  const std::optional<OrderedJson> document = JsonText::Parse(text);
  if (!document || !document->is_object() || !document->contains("keys")) return;  // the store accepted no such text
  for (const auto& [key, entry] : document->at("keys").items()) {
    (void)SaveStore::KeyExists(key, settings);
    TryLoad<bool>(key, settings);
    TryLoad<int>(key, settings);
    TryLoad<std::uint8_t>(key, settings);
    TryLoad<long long>(key, settings);
    TryLoad<float>(key, settings);
    TryLoad<double>(key, settings);
    TryLoad<std::string>(key, settings);
    TryLoad<SaveDateTime>(key, settings);
    TryLoad<std::vector<int>>(key, settings);
    TryLoad<std::vector<std::string>>(key, settings);
    TryLoad<std::vector<std::vector<float>>>(key, settings);
    TryLoad<Vector3>(key, settings);
    TryLoad<Vector2Int>(key, settings);
    TryLoad<Color>(key, settings);
    TryLoad<RandomGenerator::State>(key, settings);
    TryLoad<Ref<GameObject>>(key, settings);
    LoadTree(key, settings);
  }
  (void)SaveStore::GetTimestamp(settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::SaveStoreEngine();
  const std::span<const std::uint8_t> bytes(data, size);
  // The disk file, opened as plain and as sealed text. Written plainly: the store's own writes
  // wait for the disk, which would slow every run down to the disk's pace.
  std::ofstream(Application::persistentDataPath() / fuzzing::kSaveFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  for (SaveEncryption encryption : {SaveEncryption::None, SaveEncryption::Default}) {
    try {
      (void)SaveStore::KeyExists("gold", SaveSettings(fuzzing::kSaveFile, SaveLocation::File, encryption));
    } catch (const SaveError&) {  // not a save file under this encryption
    }
  }
  // Every value of the document, read from memory (the bytes as they are, and opened as sealed).
  std::vector<std::vector<std::uint8_t>> documents{{bytes.begin(), bytes.end()}};
  try {
    documents.push_back(SaveStore::DecryptBytes(bytes));
  } catch (const SaveError&) {
  }
  const SaveSettings inMemory("memory.sav", SaveLocation::Cache, SaveEncryption::None);
  for (const auto& document : documents) {
    try {
      SaveStore::SaveRaw(document, inMemory);
      ReadEverything(inMemory);
    } catch (const SaveError&) {
    }
  }
  return 0;
}
