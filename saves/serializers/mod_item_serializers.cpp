// The serialiser of a mod item's own record: its pictures, texts and references to other mod
// items, which the save cannot hold as objects, as lists of texts whose parts are joined by the
// record separator U+001E. Mod files are outside input, so a text may hold the separator itself:
// a backslash escapes the character after it (a separator or a backslash of the text), and text
// without either reads as it stands.
#include <charconv>
#include <optional>
#include <type_traits>

#include "mods/modded_item.h"
#include "platform/core/log.h"
#include "platform/util/base64.h"
#include "saves/serializers/serializer_groups.h"

namespace serializers {
namespace {

constexpr char kSeparator = '\x1e';
constexpr char kEscape = '\\';

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string entry;
  bool first = true;
  for (std::string_view part : parts) {
    if (!first) entry += kSeparator;
    first = false;
    for (char c : part) {
      if (c == kSeparator || c == kEscape) entry += kEscape;
      entry += c;
    }
  }
  return entry;
}

std::vector<std::string> Split(std::string_view entry) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] == kEscape && i + 1 < entry.size()) {
      parts.back() += entry[++i];
    } else if (entry[i] == kSeparator) {
      parts.emplace_back();
    } else {
      parts.back() += entry[i];
    }
  }
  return parts;
}

/// The entry's parts when it has that many; otherwise a warning names the key and the entry is
/// skipped.
std::optional<std::vector<std::string>> Parts(std::string_view entry, size_t count, std::string_view key) {
  std::vector<std::string> parts = Split(entry);
  if (parts.size() == count) return parts;
  engine::Debug::LogWarning("A mod item's saved '" + std::string(key) + "' entry has " + std::to_string(parts.size()) +
                            " parts, not " + std::to_string(count) + "; skipped");
  return std::nullopt;
}

/// "index" SEP "reference" for every reference of every list.
template <class Fields>
void ReferenceLists(std::string_view key, std::vector<ModdedItem::StringList>& lists, Fields& fields) {
  fields.Property(
      key,
      [&] {
        std::vector<std::string> entries;
        for (size_t i = 0; i < lists.size(); ++i) {
          for (const std::string& reference : lists[i].list) entries.push_back(Joined({std::to_string(i), reference}));
        }
        return entries;
      },
      [&, key](const std::vector<std::string>& entries) {
        std::vector<ModdedItem::StringList> read;
        for (const std::string& entry : entries) {
          const auto parts = Parts(entry, 2, key);
          if (!parts) continue;
          size_t index = 0;
          const auto [end, error] = std::from_chars(parts->at(0).data(), parts->at(0).data() + parts->at(0).size(), index);
          if (error != std::errc{} || end != parts->at(0).data() + parts->at(0).size()) {
            engine::Debug::LogWarning("A mod item's saved '" + std::string(key) + "' entry has no index; skipped");
            continue;
          }
          if (read.size() <= index) read.resize(index + 1);
          read[index].list.push_back(parts->at(1));
        }
        lists = std::move(read);
      });
}

struct ModdedItemFields {
  template <class F>
  static void Fields(ModdedItem& item, F& fields) {
    if constexpr (std::is_same_v<F, engine::detail::FieldWriter>) {
      item.GatherExtraKeys();
      (void)item.GetSpriteData();
    } else {
      item.reloaded = true;
    }
    fields("id", item.id);
    fields("hash", item.hash);
    fields("file", item.file);
    fields("spriteScale", item.spriteScale);
    fields.Property(
        "modpackInternal", [&] { return item.fromModpack ? item.fromModpack->internalName : std::string(); },
        [&](const std::string& name) {
          item.fromModpack = std::make_shared<ModLoader::ModpackInfo>();
          item.fromModpack->internalName = name;
        });
    fields.Property(
        "textKeys",
        [&] {
          std::vector<std::string> entries;
          for (const auto& [key, languages] : item.textKeys) {
            for (const auto& [language, text] : languages) entries.push_back(Joined({language, key, text}));
          }
          return entries;
        },
        [&](const std::vector<std::string>& entries) {
          for (const std::string& entry : entries) {
            if (const auto parts = Parts(entry, 3, "textKeys")) item.textKeys[parts->at(1)][parts->at(0)] = parts->at(2);
          }
          item.AddKeysBack();
        });
    fields.Property(
        "sprites",
        [&] {
          std::vector<std::string> entries;
          for (const ModdedItem::SpriteData& sprite : item.sprites)
            entries.push_back(Joined({sprite.name, engine::Base64::Encode(sprite.png)}));
          return entries;
        },
        [&](const std::vector<std::string>& entries) {
          std::vector<ModdedItem::SpriteData> read;
          for (const std::string& entry : entries) {
            const auto parts = Parts(entry, 2, "sprites");
            if (!parts) continue;
            auto png = engine::Base64::Decode(parts->at(1));
            if (!png) {
              engine::Debug::LogWarning("A mod item's saved picture '" + parts->at(0) + "' is not Base64; skipped");
              continue;
            }
            read.push_back({parts->at(0), std::move(*png)});
          }
          item.sprites = std::move(read);
        });
    ReferenceLists("createEffectsRef", item.createEffectRefs, fields);
    ReferenceLists("valueChangerRef", item.valueChangerRefs, fields);
  }
};

}  // namespace

void RegisterModSerializers() { engine::SaveComponents::RegisterWith<ModdedItem, ModdedItemFields>("ModdedItem"); }

}  // namespace serializers
