/*
 * Keeps typed values under text keys in JSON documents, on disk or in memory, and encrypts the
 * disk form on request. A call turns its settings into a normalised path and finds the document in
 * the cache map or through ReadDisk; a change to a disk file writes the whole document again. Both
 * maps and the encryption key live in the engine's StoreState. The read helpers return pointers
 * into those maps, so a result must be used before the next write, delete, key change or fresh
 * read of that file.
 */
#include "platform/savestore/save_store.h"

#include <utf8proc.h>

#include <unordered_map>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/savestore/save_crypto.h"
#include "platform/storage/files.h"

namespace engine::SaveStore {
namespace fs = std::filesystem;

namespace {
constexpr int kFormatVersion = 1;

// The store's memory: cached files, the last document read from each disk file (reused while
// the file's bytes are unchanged, so loading forty keys parses the file once) and the key.
struct StoreState {
  struct Document {
    OrderedJson keys = OrderedJson::object();
    SaveDateTime written{};
  };
  // A copy is matched by its raw bytes and by how they were decoded, so the same file asked for
  // with the other encryption setting is decoded again.
  struct DiskCopy {
    std::vector<std::uint8_t> bytes;
    SaveEncryption encryption;
    OrderedJson keys;
  };
  std::unordered_map<std::string, Document> cache;
  std::unordered_map<std::string, DiskCopy> disk;
  std::optional<std::string> encryptionKey;
};

StoreState& State() { return Engine::current().Service<StoreState>(); }

fs::path FullPath(const SaveSettings& settings) {
  return settings.path.is_relative() ? Application::persistentDataPath() / settings.path : settings.path;
}
// Both maps use this text as their key, so spellings of one path must agree:
// "slots/../SaveFile.sav" and "SaveFile.sav" give the same key. Only the text is normalised; links
// on disk are not followed.
std::string PathKey(const SaveSettings& settings) { return FullPath(settings).lexically_normal().string(); }

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string DumpStrict(const OrderedJson& json) {
  try {
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::strict);
  } catch (const OrderedJson::type_error& error) {
    throw SaveError(std::string("A saved text is not valid UTF-8: ") + error.what());
  }
}

bool IsUtf8(std::string_view text) {
  auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (utf8proc_ssize_t at = 0, size = utf8proc_ssize_t(text.size()); at < size;) {
    utf8proc_int32_t codePoint;
    // utf8proc returns the number of bytes consumed, or a negative code for a bad sequence.
    // Stopping on zero as well keeps the loop from standing still. Empty text passes.
    utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &codePoint);
    if (length <= 0) return false;
    at += length;
  }
  return true;
}

// Refuses a value with text the file could not hold, before anything is written.
void RequireUtf8(const OrderedJson& json) {
  // A cached value is not turned into text until it is flushed, and an error raised then would no
  // longer point at the call that stored it. The message is dumped with escapes and replacement
  // characters, so it is valid text itself.
  if (json.is_string() && !IsUtf8(json.get_ref<const std::string&>()))
    throw SaveError("A saved text is not valid UTF-8: " + json.dump(-1, ' ', true, OrderedJson::error_handler_t::replace));
  if (json.is_object()) {
    for (const auto& [name, value] : json.items()) {
      if (!IsUtf8(name)) throw SaveError("A saved field name is not valid UTF-8");
      RequireUtf8(value);
    }
  } else if (json.is_array()) {
    for (const auto& value : json) RequireUtf8(value);
  }
}

std::string DocumentText(const OrderedJson& keys) {
  // The wrapper is joined as text, which spares copying the keys into an outer object. A document
  // without keys becomes {"version":1,"keys":{}}.
  return "{\"version\":" + std::to_string(kFormatVersion) + ",\"keys\":" + DumpStrict(keys) + "}";
}

OrderedJson ParseDocument(std::string_view text, const std::string& path) {
  std::string error;
  std::optional<OrderedJson> document = JsonText::Parse(text, &error);
  if (!document) throw SaveFileInvalid(path + " is not a save file: " + error);
  auto version = document->find("version");
  auto keys = document->find("keys");
  if (!document->is_object() || version == document->end() || !version->is_number_integer() ||
      keys == document->end() || !keys->is_object())
    throw SaveFileInvalid(path + " is not a save file: no version or keys");
  if (version->get<int>() > kFormatVersion)
    throw SaveFileInvalid(path + " was written by a newer version of the game (format " + version->dump() + ")");
  // Later lookups rely on this check: they index "type" and "value" without testing, and indexing
  // an absent member of a const JSON object is undefined.
  for (const auto& [key, entry] : keys->items()) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("value"))
      throw SaveFileInvalid(path + " holds a malformed entry for key '" + key + "'");
  }
  return std::move(*keys);
}

std::vector<std::uint8_t> Encode(const OrderedJson& keys, SaveEncryption encryption) {
  std::string text = DocumentText(keys);
  if (encryption == SaveEncryption::Default) return SaveCrypto::Seal(AsBytes(text), DefaultEncryptionKey());
  return {text.begin(), text.end()};
}

std::vector<std::uint8_t> OpenText(std::vector<std::uint8_t> bytes, SaveEncryption encryption, const std::string& path) {
  if (encryption == SaveEncryption::None) return bytes;
  // Open is given bytes and a key but no path, so the path is added to the message here.
  // Exceptions of other kinds pass through unchanged.
  try {
    return SaveCrypto::Open(bytes, DefaultEncryptionKey());
  } catch (const SaveFileInvalid& error) {
    throw SaveFileInvalid(path + ": " + error.what());
  }
}

// The disk file's keys, or null when there is no file.
OrderedJson* ReadDisk(const SaveSettings& settings) {
  std::string path = PathKey(settings);
  // The file is read on every call, so a change made outside the store is noticed; a match with
  // the remembered copy saves the decryption and parsing.
  std::optional<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(path);
  StoreState& state = State();
  if (!bytes) {
    state.disk.erase(path);
    // A file that exists but cannot be read must not pass for a missing one: PutEntry would start
    // from an empty document and replace all the saved keys with the single new one.
    if (File::Exists(path)) throw SaveError("Cannot read save file " + path);
    return nullptr;
  }
  auto known = state.disk.find(path);
  if (known != state.disk.end() && known->second.encryption == settings.encryption && known->second.bytes == *bytes)
    return &known->second.keys;
  // The outdated copy goes before decoding, so if decryption or parsing throws, nothing is
  // remembered for this path.
  if (known != state.disk.end()) state.disk.erase(known);
  std::vector<std::uint8_t> text = OpenText(*bytes, settings.encryption, path);
  OrderedJson keys = ParseDocument(AsText(text), path);
  return &state.disk.insert_or_assign(path, StoreState::DiskCopy{std::move(*bytes), settings.encryption, std::move(keys)})
              .first->second.keys;
}

// Writes the file whole; the bytes written come back.
std::vector<std::uint8_t> WriteDisk(const SaveSettings& settings, const OrderedJson& keys) {
  std::string path = PathKey(settings);
  // This has to come before the steps that can throw. PutEntry has moved the keys out of the
  // remembered copy, and after a failed write the file's old bytes could still match it, so
  // ReadDisk would hand out the emptied keys.
  State().disk.erase(path);
  // The store writes on one thread, so no temporary file of this one is in use now.
  File::RemoveStaleTemporaries(path);
  std::vector<std::uint8_t> bytes = Encode(keys, settings.encryption);
  if (!File::WriteAllBytes(path, bytes)) throw SaveError("Cannot write save file " + path);
  return bytes;
}

// Writes the file and remembers what it holds, so the next load need not read it back.
void WriteAndRemember(const SaveSettings& settings, OrderedJson keys) {
  std::vector<std::uint8_t> bytes = WriteDisk(settings, keys);
  State().disk.insert_or_assign(PathKey(settings), StoreState::DiskCopy{std::move(bytes), settings.encryption, std::move(keys)});
}

StoreState::Document* FindCached(const SaveSettings& settings) {
  auto& cache = State().cache;
  auto it = cache.find(PathKey(settings));
  return it == cache.end() ? nullptr : &it->second;
}

// The file's keys wherever it lives, or null when it is missing.
const OrderedJson* ReadKeys(const SaveSettings& settings) {
  if (settings.location == SaveLocation::Cache) {
    StoreState::Document* cached = FindCached(settings);
    return cached ? &cached->keys : nullptr;
  }
  return ReadDisk(settings);
}

void WriteKeys(const SaveSettings& settings, OrderedJson keys) {
  if (settings.location == SaveLocation::Cache) {
    State().cache.insert_or_assign(PathKey(settings), StoreState::Document{std::move(keys), std::chrono::system_clock::now()});
  } else {
    WriteAndRemember(settings, std::move(keys));
  }
}

const OrderedJson& RequireKeys(const SaveSettings& settings) {
  const OrderedJson* keys = ReadKeys(settings);
  if (!keys) throw SaveFileNotFound("No save file " + PathKey(settings));
  return *keys;
}
}  // namespace

namespace detail {
void PutEntry(std::string_view key, const std::string& typeName, OrderedJson value, const SaveSettings& settings) {
  RequireUtf8(value);
  if (!IsUtf8(key)) throw SaveError("A save key is not valid UTF-8");
  OrderedJson entry = OrderedJson::object();
  entry["type"] = typeName;
  entry["value"] = std::move(value);
  if (settings.location == SaveLocation::Cache) {
    // The first key creates the cached document. A disk file of the same path is neither read nor
    // merged in.
    StoreState::Document& cached = State().cache[PathKey(settings)];
    cached.keys[std::string(key)] = std::move(entry);
    cached.written = std::chrono::system_clock::now();
    return;
  }
  // The remembered copy is taken over; the new one is remembered only once it is written.
  OrderedJson* existing = ReadDisk(settings);
  OrderedJson keys = existing ? std::move(*existing) : OrderedJson::object();
  keys[std::string(key)] = std::move(entry);
  WriteAndRemember(settings, std::move(keys));
}

const OrderedJson* FindEntry(std::string_view key, const std::string& typeName, const SaveSettings& settings,
                             Missing& missing) {
  const OrderedJson* keys = ReadKeys(settings);
  // Set ahead of each return, so the caller can tell the two null results apart. A stored JSON
  // null counts as found and gives a non-null pointer.
  missing = Missing::File;
  if (!keys) return nullptr;
  auto entry = keys->find(key);
  missing = Missing::Key;
  if (entry == keys->end()) return nullptr;
  missing = Missing::Nothing;
  const std::string& stored = (*entry)["type"].get_ref<const std::string&>();
  if (stored != typeName)
    throw SaveTypeMismatch("Key '" + std::string(key) + "' of " + PathKey(settings) + " holds a " + stored +
                           ", not a " + typeName);
  return &(*entry)["value"];
}

// Meant for use after FindEntry has returned null; any state other than File is reported as a
// missing key.
void ThrowMissing(Missing missing, std::string_view key, const SaveSettings& settings) {
  if (missing == Missing::File) throw SaveFileNotFound("No save file " + PathKey(settings));
  throw SaveKeyNotFound("No key '" + std::string(key) + "' in " + PathKey(settings));
}

void ThrowInEntry(const SaveTypeMismatch& error, std::string_view key, const SaveSettings& settings) {
  throw SaveTypeMismatch("Key '" + std::string(key) + "' of " + PathKey(settings) + ": " + error.what());
}
}  // namespace detail

bool KeyExists(std::string_view key, const SaveSettings& settings) {
  const OrderedJson* keys = ReadKeys(settings);
  return keys && keys->contains(key);
}

std::string KeyKind(std::string_view key, const SaveSettings& settings) {
  const OrderedJson* keys = ReadKeys(settings);
  if (!keys) return {};
  auto entry = keys->find(key);
  return entry == keys->end() ? std::string() : (*entry)["type"].get<std::string>();
}

// False covers three cases: no file, no such key, and a key that holds a value.
bool KeyIsNull(std::string_view key, const SaveSettings& settings) {
  const OrderedJson* keys = ReadKeys(settings);
  if (!keys) return false;
  auto entry = keys->find(key);
  return entry != keys->end() && (*entry)["value"].is_null();
}

bool FileExists(const SaveSettings& settings) {
  if (settings.location == SaveLocation::Cache) return FindCached(settings) != nullptr;
  // The contents are not opened, so a file that cannot be decoded still counts as existing.
  return File::Exists(FullPath(settings));
}

void DeleteFile(const SaveSettings& settings) {
  StoreState& state = State();
  std::string path = PathKey(settings);
  // Cache and disk are separate places: deleting a path in one leaves it in the other.
  if (settings.location == SaveLocation::Cache) {
    state.cache.erase(path);
    return;
  }
  state.disk.erase(path);
  if (!File::Delete(path)) throw SaveError("Cannot delete save file " + path);
}

void CopyFile(const SaveSettings& from, const SaveSettings& to) {
  // Between disk files the raw bytes are copied: no key is needed, the contents are not checked,
  // and the encryption named in `to` has no effect. A remembered copy of the target may stay,
  // since ReadDisk compares it with the new bytes.
  if (from.location == SaveLocation::File && to.location == SaveLocation::File) {
    std::optional<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(FullPath(from));
    if (!bytes) throw SaveFileNotFound("No save file " + PathKey(from));
    if (!File::WriteAllBytes(FullPath(to), *bytes)) throw SaveError("Cannot write save file " + PathKey(to));
    return;
  }
  // With the cache on either side the document is decoded, and a disk target is encoded with its
  // own encryption setting. The keys are copied into the argument before the target is touched, so
  // source and target may be the same cached file.
  WriteKeys(to, RequireKeys(from));
}

std::optional<SaveDateTime> GetTimestamp(const SaveSettings& settings) {
  if (settings.location == SaveLocation::Cache) {
    StoreState::Document* cached = FindCached(settings);
    return cached ? std::optional(cached->written) : std::nullopt;
  }
  std::error_code error;
  auto written = fs::last_write_time(FullPath(settings), error);
  if (error) return std::nullopt;
  return std::chrono::time_point_cast<SaveDateTime::duration>(std::chrono::file_clock::to_sys(written));
}

std::vector<std::uint8_t> LoadRawBytes(const SaveSettings& settings) {
  if (settings.location == SaveLocation::Cache) {
    std::string text = DocumentText(RequireKeys(settings));
    return {text.begin(), text.end()};
  }
  std::string path = PathKey(settings);
  std::optional<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(path);
  if (!bytes) throw SaveFileNotFound("No save file " + path);
  // Decrypted where the settings ask for it but not parsed, so text that is no save document is
  // returned too.
  return OpenText(std::move(*bytes), settings.encryption, path);
}

std::string LoadRawString(const SaveSettings& settings) {
  std::vector<std::uint8_t> bytes = LoadRawBytes(settings);
  return std::string(AsText(bytes));
}

// Parsing comes first, so text that is no save document throws and leaves the target as it was.
// Valid text replaces the whole document; its keys are not merged with those already there.
void SaveRaw(std::string_view text, const SaveSettings& settings) { WriteKeys(settings, ParseDocument(text, PathKey(settings))); }
void SaveRaw(std::span<const std::uint8_t> bytes, const SaveSettings& settings) { SaveRaw(AsText(bytes), settings); }
void ValidateRaw(std::string_view text, std::string_view source) { (void)ParseDocument(text, std::string(source)); }

void StoreCachedFile(const SaveSettings& settings) {
  StoreState::Document* cached = FindCached(settings);
  if (!cached) throw SaveFileNotFound("No cached save file " + PathKey(settings));
  SaveSettings onDisk = settings;
  onDisk.location = SaveLocation::File;
  // The document stays in the cache, and later changes to it need another flush. WriteDisk
  // remembers no disk copy, so the next disk read decodes the file.
  WriteDisk(onDisk, cached->keys);
}

std::vector<std::uint8_t> EncryptBytes(std::span<const std::uint8_t> plain) {
  return SaveCrypto::Seal(plain, DefaultEncryptionKey());
}
std::vector<std::uint8_t> DecryptBytes(std::span<const std::uint8_t> sealed) {
  return SaveCrypto::Open(sealed, DefaultEncryptionKey());
}

const std::string& DefaultEncryptionKey() {
  std::optional<std::string>& key = State().encryptionKey;
  if (key) return *key;
  // Filled before the file is read, so the configuration is tried once. If it has no usable entry,
  // the error is logged that one time and later calls return this value until
  // SetDefaultEncryptionKey replaces it.
  key.emplace();
  fs::path config = Application::contentPath() / "config" / "save_store.json";
  std::optional<std::string> text = File::ReadAllText(config);
  std::optional<OrderedJson> document = text ? JsonText::Parse(*text) : std::nullopt;
  if (document && document->is_object() && (*document)["encryptionKey"].is_string())
    *key = (*document)["encryptionKey"].get<std::string>();
  else
    Debug::LogError("No save encryption key in " + config.string() + "; encrypted saves will fail");
  return *key;
}

void SetDefaultEncryptionKey(std::string passPhrase) {
  StoreState& state = State();
  // Cached documents are held unencrypted and stay usable under the new key. Files already on disk
  // are not encrypted again; they keep the key they were written with until they are next written.
  state.encryptionKey = std::move(passPhrase);
  state.disk.clear();  // what was read under the old key must be read again under the new one
}

}  // namespace engine::SaveStore
