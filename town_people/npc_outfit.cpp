/*
 * Reads the parts of a townsperson's clothes from JSON and decides which variants suit a facing
 * and a movement. LoadFolder passes the folder's documents to Read, which builds a part through
 * ReadVariant and ReadFrame. A fault in any of them is thrown before the part is added, so no
 * half-read part reaches the list. The matching functions keep no state and look only at a
 * variant's own lists, where Unspecified matches whatever is asked for.
 */
#include "town_people/npc_outfit.h"

#include <algorithm>
#include <stdexcept>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "platform/json/json_folder.h"

// The names stand in the order of the enum's values, so a new value needs its name at the same
// place. The same holds for the two lists below.
template <>
struct EnumNames<npcOutfit::Type> {
  static constexpr std::array<std::string_view, 4> names{"Head", "Arms", "Body", "Hat"};
};
template <>
struct EnumNames<npcOutfit::Direction> {
  static constexpr std::array<std::string_view, 6> names{"Unspecified", "Front", "Back", "Side", "Left", "Right"};
};
template <>
struct EnumNames<npcOutfit::Animation> {
  static constexpr std::array<std::string_view, 3> names{"Unspecified", "Idle", "Walk"};
};

namespace {

template <class T>
bool Has(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

npcOutfit::SpriteAndOffset ReadFrame(const engine::OrderedJson& json) {
  npcOutfit::SpriteAndOffset frame;
  authored::Fields fields(json);
  fields.With("sprite", [&](const engine::OrderedJson& path) {
    if (!path.is_string()) throw std::invalid_argument("expected a sprite name, found " + path.dump());
    frame.sprite = PixelArtSprites::Get(path.get<std::string>());
    // A name without a sprite is a fault of the whole part and not an empty frame.
    if (!frame.sprite) throw std::invalid_argument("no sprite " + path.dump());
  });
  fields.ReadVector("offset", frame.offset);
  fields.Done();
  return frame;
}

npcOutfit::Outfit ReadVariant(const engine::OrderedJson& json) {
  npcOutfit::Outfit variant;
  authored::Fields fields(json);
  fields.ReadEnums("directions", variant.directions);
  fields.ReadEnums("animations", variant.animations);
  fields.With("spriteFrames", [&](const engine::OrderedJson& frames) {
    authored::Fields::Each(frames, [&](const engine::OrderedJson& frame, size_t) { variant.spriteFrames.push_back(ReadFrame(frame)); });
  });
  fields.Done();
  // Checked after reading, so that users of a variant can rely on its first frame.
  if (variant.spriteFrames.empty()) throw std::invalid_argument("a variant needs at least one frame");
  return variant;
}

}  // namespace

// Side covers Left and Right, but not the other way round: a variant listing only Left does not
// match a request for Side. An empty list matches nothing.
bool npcOutfit::CorrectDirection(const std::vector<Direction>& directions, Direction direction) {
  if (Has(directions, direction) || Has(directions, Direction::Unspecified)) return true;
  return Has(directions, Direction::Side) && (direction == Direction::Left || direction == Direction::Right);
}

bool npcOutfit::CorrectAnimation(const std::vector<Animation>& animations, Animation animation) {
  return Has(animations, animation) || Has(animations, Animation::Unspecified);
}

bool npcOutfit::MatchingDirection(const Outfit& outfit, Animation animation, Direction direction) {
  return CorrectDirection(outfit.directions, direction) && CorrectAnimation(outfit.animations, animation);
}

// The part is filled while it can still change and handed out as const, so its holders share one
// copy.
std::shared_ptr<const npcOutfit> npcOutfit::Read(const engine::OrderedJson& json) {
  auto part = std::make_shared<npcOutfit>();
  authored::Fields fields(json);
  fields.Read("type", part->type);
  fields.With("outfits", [&](const engine::OrderedJson& variants) {
    authored::Fields::Each(variants, [&](const engine::OrderedJson& variant, size_t) { part->outfits.push_back(ReadVariant(variant)); });
  });
  fields.Done();
  if (part->outfits.empty()) throw std::invalid_argument("an outfit part needs at least one variant");
  return part;
}

std::vector<std::shared_ptr<const npcOutfit>> npcOutfit::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::shared_ptr<const npcOutfit>> parts;
  engine::ReadJsonFolder(folder, "Outfit part", [&](const engine::OrderedJson& document) { parts.push_back(Read(document)); });
  return parts;
}
