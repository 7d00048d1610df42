#pragma once
// The structured save store: files of typed values by key.
//
//   SaveSettings settings("knwSettings.sav");
//   SaveStore::Save("gold", 120, settings);
//   int gold = SaveStore::Load("gold", 0, settings);        // 0 when the key or file is missing
//   auto packs = SaveStore::Load<std::vector<Pack>>("modpacks", settings);  // raises when missing
//
// A file is versioned UTF-8 JSON, one entry per key holding the value's kind and the value
// (save_value.h). With SaveEncryption::Default the text is sealed with authenticated encryption
// (save_crypto.h), so a cut or altered file is reported, never half-read. Loading a value of
// another kind than the stored one raises SaveTypeMismatch; nothing is silently converted.
//
// With SaveLocation::File every save rewrites the whole file on disk at once (a temporary file,
// flushed to the disk, renamed over the old one): a crash leaves the old file or the new one,
// and the temporary file of a write cut short is removed when the store next writes that file.
// With SaveLocation::Cache the file lives in the store's memory until StoreCachedFile puts it on
// disk the same way.
//
// Every failure raises a SaveError (save_error.h). Main thread only; needs a running Engine.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/savestore/save_error.h"
#include "platform/savestore/save_settings.h"
#include "platform/savestore/save_value.h"

namespace engine::SaveStore {

namespace detail {
enum class Missing { Nothing, File, Key };
void PutEntry(std::string_view key, const std::string& typeName, OrderedJson value, const SaveSettings& settings);
/// The stored value after its kind was checked against `typeName`; null when the file or the key
/// is missing (`missing` says which).
const OrderedJson* FindEntry(std::string_view key, const std::string& typeName, const SaveSettings& settings,
                             Missing& missing);
[[noreturn]] void ThrowMissing(Missing missing, std::string_view key, const SaveSettings& settings);
[[noreturn]] void ThrowInEntry(const SaveTypeMismatch& error, std::string_view key, const SaveSettings& settings);
/// Runs `read`, naming the key and the file in a kind mismatch it raises.
template <class Read>
void ReadEntry(std::string_view key, const SaveSettings& settings, Read&& read) {
  try {
    read();
  } catch (const SaveTypeMismatch& error) {
    ThrowInEntry(error, key, settings);
  }
}
}  // namespace detail

/// Replaces the key's value. Saving into a damaged disk file raises SaveFileInvalid and leaves
/// the file as it is.
template <class T>
void Save(std::string_view key, const T& value, const SaveSettings& settings = {}) {
  detail::PutEntry(key, SaveValue<T>::TypeName(), SaveValue<T>::Write(value), settings);
}
inline void Save(std::string_view key, const char* text, const SaveSettings& settings = {}) {
  Save(key, std::string(text), settings);
}

/// Loads into an existing value: a record keeps the fields the file does not hold, an object
/// tree loads into the given object. Raises SaveFileNotFound / SaveKeyNotFound when missing.
template <class T>
void LoadInto(std::string_view key, T& target, const SaveSettings& settings = {}) {
  detail::Missing missing;
  const OrderedJson* stored = detail::FindEntry(key, SaveValue<T>::TypeName(), settings, missing);
  if (!stored) detail::ThrowMissing(missing, key, settings);
  detail::ReadEntry(key, settings, [&] { SaveValue<T>::Read(*stored, target); });
}

/// Raises SaveFileNotFound / SaveKeyNotFound when the file or the key is missing.
template <class T>
T Load(std::string_view key, const SaveSettings& settings = {}) {
  T value{};
  LoadInto(key, value, settings);
  return value;
}

/// `defaultValue` when the file or the key is missing; a damaged file still raises.
template <class T>
T Load(std::string_view key, T defaultValue, const SaveSettings& settings = {}) {
  detail::Missing missing;
  const OrderedJson* stored = detail::FindEntry(key, SaveValue<T>::TypeName(), settings, missing);
  if (!stored) return defaultValue;
  T value{};
  detail::ReadEntry(key, settings, [&] { SaveValue<T>::Read(*stored, value); });
  return value;
}

/// False when the file is missing; raises for a damaged file.
[[nodiscard]] bool KeyExists(std::string_view key, const SaveSettings& settings = {});
/// The kind of the key's value (SaveValue<T>::TypeName()); empty when the file or the key is
/// missing. Raises for a damaged file.
[[nodiscard]] std::string KeyKind(std::string_view key, const SaveSettings& settings = {});
/// Whether the key holds no value at all (an object tree saved from no object); false when the
/// file or the key is missing. Raises for a damaged file.
[[nodiscard]] bool KeyIsNull(std::string_view key, const SaveSettings& settings = {});
[[nodiscard]] bool FileExists(const SaveSettings& settings = {});
/// A missing file is not an error.
void DeleteFile(const SaveSettings& settings = {});
/// Two disk files: the bytes as they are. Otherwise the keys, written under `to`'s settings.
void CopyFile(const SaveSettings& from, const SaveSettings& to);
/// When the file was last written (a cached file: its last save); nothing when it is missing.
[[nodiscard]] std::optional<SaveDateTime> GetTimestamp(const SaveSettings& settings = {});

/// The file's document text as bytes: decrypted as the settings say, or, for a cached file, its
/// serialised text.
[[nodiscard]] std::vector<std::uint8_t> LoadRawBytes(const SaveSettings& settings = {});
[[nodiscard]] std::string LoadRawString(const SaveSettings& settings = {});
/// Makes document text the file's whole content (a cached file's, or the disk file's, encrypted
/// as the settings say). Raises SaveFileInvalid when the text is not a save document.
void SaveRaw(std::span<const std::uint8_t> bytes, const SaveSettings& settings = {});
void SaveRaw(std::string_view text, const SaveSettings& settings = {});
/// Reads document text whole as a load would, keeping nothing; raises SaveFileInvalid, naming
/// `source`, when it is not a save document.
void ValidateRaw(std::string_view text, std::string_view source);

/// Writes a cached file to disk as a whole (encrypted as the settings say); it stays cached.
void StoreCachedFile(const SaveSettings& settings);

/// Encryption with the default settings, for callers that keep bytes of their own.
[[nodiscard]] std::vector<std::uint8_t> EncryptBytes(std::span<const std::uint8_t> plain);
[[nodiscard]] std::vector<std::uint8_t> DecryptBytes(std::span<const std::uint8_t> sealed);

/// The pass phrase of SaveEncryption::Default: "encryptionKey" of config/save_store.json in the
/// content folder, read on first use. Tools and tests may set another one.
[[nodiscard]] const std::string& DefaultEncryptionKey();
void SetDefaultEncryptionKey(std::string passPhrase);

}  // namespace engine::SaveStore
