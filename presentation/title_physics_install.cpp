/*
 * Reads the title's look from a JSON content file into a TitleLook, then builds it onto a
 * MainMenuPhysics spawner. Each setting has its own small reader that throws on a bad value, and a
 * shared wrapper turns the exception into a logged refusal. DressTitlePhysics copies the spawn
 * settings, registers the falling body's template, settles where the spawner stands, and only then
 * creates the spawn points, dragger, drifters and holiday objects as its children. It ends by
 * making sure an EventManager exists.
 */
#include "presentation/title_physics_install.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/content_settings.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/target_joint_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "presentation/ambient_decorations.h"
#include "presentation/event_dependent.h"
#include "presentation/main_menu_physics.h"

namespace presentation {
namespace {

using engine::GameObject;
using engine::OrderedJson;

constexpr const char* kFile = "presentation/title_physics.json";
constexpr const char* kBodyTemplate = "TitleFallingBody";

struct Drifter {
  engine::Vector3 position, direction;
  float speed = 3;
};
struct HolidayObject {
  EventManager::EventType eventType = EventManager::EventType::None;
  engine::SpritePtr sprite;
  engine::Vector3 position;
  float scale = 1;
};
// The values the content file fills in. The initialisers are the fallbacks: a setting whose reader
// never runs leaves its field as written here, such as a body every 0.5 and a scale of 1.
struct TitleLook {
  std::vector<MainMenuPhysics::Sprites> spritesByEvent;
  bool drawSpritesFromDiscovered = false;
  float timeToSpawn = 0.5f;
  engine::Vector3 spawnFrom, spawnTo;
  int bodySortingOrder = 0;
  float bodyScale = 1;
  std::vector<engine::SpritePtr> driftingSprites;
  std::vector<Drifter> drifters;
  std::vector<HolidayObject> holidayObjects;
};

/// Throws on a bad value: the setting's reader turns it into a refused value.
engine::SpritePtr Sprite(const OrderedJson& name) {
  // The type test comes first because get<std::string>() is only valid on a string; the existence
  // test then stops an unknown picture name here, before it is fetched.
  if (!name.is_string() || !PixelArtSprites::Exists(name.get<std::string>())) throw std::invalid_argument("no picture");
  return PixelArtSprites::Get(name.get<std::string>());
}

// One bad name refuses the whole list, because the exception leaves before anything is returned.
std::vector<engine::SpritePtr> Sprites(const OrderedJson& names) {
  if (!names.is_array()) throw std::invalid_argument("not a list of pictures");
  std::vector<engine::SpritePtr> sprites;
  for (const OrderedJson& name : names) sprites.push_back(Sprite(name));
  return sprites;
}

engine::Vector3 Point(const OrderedJson& value) {
  if (!value.is_array() || value.size() < 2) throw std::invalid_argument("not a point");
  // The z value is optional: [2, 5] becomes (2, 5, 0), while [2, 5, 1] keeps its 1. Elements after
  // the third are ignored.
  return {value[0].get<float>(), value[1].get<float>(), value.size() > 2 ? value[2].get<float>() : 0};
}

EventManager::EventType Holiday(const OrderedJson& value) { return ReadEnum<EventManager::EventType>(value); }

/// Reads one record's keys, refusing any other.
void Keys(const OrderedJson& record, const std::vector<std::string>& known) {
  // This only refuses extra keys, so a misspelt optional key is reported instead of silently
  // falling back to its default. A missing required key is caught later, by the at() calls of the
  // readers.
  for (const auto& [key, value] : record.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) throw std::invalid_argument("unknown key \"" + key + "\"");
  }
}

template <class Read>
engine::ContentSetting Setting(std::string_view key, std::string_view expected, Read read) {
  // Adapts a reader that reports trouble by throwing to the true-or-false answer a ContentSetting
  // gives. The JSON library's own exceptions derive from std::exception too, so a wrong type in
  // get() or a missing key in at() is logged with the file name and refused in the same way,
  // without a check in each reader. The reader is captured by value because the setting outlives
  // this call.
  return {key, expected, [read](const OrderedJson& value) {
            try {
              read(value);
              return true;
            } catch (const std::exception& error) {
              engine::Debug::LogError(std::string(kFile) + ": " + error.what());
              return false;
            }
          }};
}

TitleLook ReadTitleLook() {
  TitleLook look;
  // The readers hold look by reference and write straight into it, so they must run before this
  // function returns.
  engine::ReadContentSettings(
      kFile,
      {Setting("spritesByEvent", "a list of holiday sprite sets",
               [&](const OrderedJson& value) {
                 for (const OrderedJson& entry : value) {
                   Keys(entry, {"eventType", "sprites"});
                   // The braces fill the struct by position: picture list first, then the holiday
                   // it belongs to.
                   look.spritesByEvent.push_back({Sprites(entry.at("sprites")), Holiday(entry.at("eventType"))});
                 }
               }),
       Setting("drawSpritesFromDiscovered", "true or false",
               [&](const OrderedJson& value) { look.drawSpritesFromDiscovered = value.get<bool>(); }),
       Setting("timeToSpawn", "seconds", [&](const OrderedJson& value) { look.timeToSpawn = value.get<float>(); }),
       Setting("spawnLine", "two points",
               [&](const OrderedJson& value) {
                 look.spawnFrom = Point(value.at(0));
                 look.spawnTo = Point(value.at(1));
               }),
       Setting("bodySortingOrder", "a whole number", [&](const OrderedJson& value) { look.bodySortingOrder = value.get<int>(); }),
       Setting("bodyScale", "a number", [&](const OrderedJson& value) { look.bodyScale = value.get<float>(); }),
       Setting("driftingSprites", "a list of pictures",
               [&](const OrderedJson& value) {
                 // The new list is built completely before it is assigned, so a bad name leaves
                 // the earlier list untouched.
                 look.driftingSprites = Sprites(value);
               }),
       Setting("drifters", "a list of drifting sprites",
               [&](const OrderedJson& value) {
                 for (const OrderedJson& entry : value) {
                   Keys(entry, {"position", "direction", "speed"});
                   // All three keys are required; at() throws when one is absent.
                   look.drifters.push_back({Point(entry.at("position")), Point(entry.at("direction")), entry.at("speed").get<float>()});
                 }
               }),
       Setting("holidayObjects", "a list of holiday-only pictures", [&](const OrderedJson& value) {
         for (const OrderedJson& entry : value) {
           Keys(entry, {"eventType", "sprite", "position", "scale"});
           // Only scale may be left out, and then it is 1; the other three keys are required.
           look.holidayObjects.push_back({Holiday(entry.at("eventType")), Sprite(entry.at("sprite")),
                                          Point(entry.at("position")), entry.value("scale", 1.0f)});
         }
       })});
  return look;
}

/// The falling body: its sprite, a capsule that the spawner sizes to the sprite, a body that
/// falls and spins, and the behaviour that lets the pointer grab it.
GameObject* BodyTemplate(const TitleLook& look) {
  // The two numbers are copied out so the builder below can capture them by value. It is handed to
  // the template registry and must not hold a reference to look, which is a local of the caller.
  const float scale = look.bodyScale;
  const int order = look.bodySortingOrder;
  engine::Templates::Register(kBodyTemplate, [scale, order](GameObject& root) {
    root.transform().SetLocalScale({scale, scale, 1});
    root.AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    root.AddComponent<engine::CapsuleCollider2D>();
    root.AddComponent<engine::Rigidbody2D>();
    root.AddComponent<MenuPhysicsObjects>();
  });
  return engine::Templates::Get(kBodyTemplate);
}

}  // namespace

void DressTitlePhysics(MainMenuPhysics& physics) {
  const TitleLook look = ReadTitleLook();
  physics.spritesByEvent = look.spritesByEvent;
  // The first set in the file also becomes the plain sprite list, so the order of spritesByEvent
  // matters. With no sets, the spawner keeps the sprites it already had.
  if (!look.spritesByEvent.empty()) physics.sprites = look.spritesByEvent.front().sprites;
  physics.drawSpritesFromDiscovered = look.drawSpritesFromDiscovered;
  physics.timeToSpawn = look.timeToSpawn;
  physics.physicsPrefab = BodyTemplate(look);
  engine::Transform& spawner = physics.transform();
  // The title may place the spawner among its interface; its bodies fall in the world, at the
  // world's own scale, so the spawner stands at the world's origin.
  if (spawner.parent() && spawner.parent()->gameObject().GetComponent<engine::RectTransform>()) {
    // Detached first, so that the position and scale set next are no longer affected by the
    // interface parent. This also comes before any child is created: the children below are placed
    // in the spawner's local space, and with the spawner at the origin at scale 1 their
    // coordinates from the file are world coordinates.
    spawner.SetParent(nullptr, false);
    spawner.SetPosition({0, 0, 0});
    spawner.SetLocalScale({1, 1, 1});
  }
  // Makes an empty child that only marks a place, and returns its transform for the spawner to
  // keep. The spawner owns the object through the hierarchy.
  const auto area = [&](const char* name, engine::Vector3 at) {
    GameObject* go = GameObject::Create(name, &spawner);
    go->transform().SetLocalPosition(at);
    return &go->transform();
  };
  physics.leftSpawnArea = area("LeftSpawnArea", look.spawnFrom);
  physics.rightSpawnArea = area("RightSpawnArea", look.spawnTo);

  GameObject* dragger = GameObject::Create("MenuDragger", &spawner);
  // Kinematic, so gravity and collisions do not move the dragger itself.
  dragger->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  dragger->AddComponent<engine::TargetJoint2D>();
  dragger->AddComponent<MenuDragger>();

  for (const Drifter& drifter : look.drifters) {
    GameObject* go = GameObject::Create("Drifter", &spawner);
    go->transform().SetLocalPosition(drifter.position);
    go->transform().SetLocalScale({look.bodyScale, look.bodyScale, 1});
    // One below the falling bodies, so drifters are drawn behind them: a body order of 0 puts
    // drifters at -1.
    go->AddComponent<engine::SpriteRenderer>()->sortingOrder = look.bodySortingOrder - 1;
    auto* item = go->AddComponent<MainMenuItem>();
    // Every drifter gets the same list of pictures; only position, direction and speed differ
    // between them.
    item->sprites = look.driftingSprites;
    item->direction = drifter.direction;
    item->speed = drifter.speed;
  }
  for (const HolidayObject& holiday : look.holidayObjects) {
    GameObject* go = GameObject::Create("HolidayObject", &spawner);
    go->transform().SetLocalPosition(holiday.position);
    go->transform().SetLocalScale({holiday.scale, holiday.scale, 1});
    go->AddComponent<engine::SpriteRenderer>()->sprite = holiday.sprite;
    // The holiday is stored on the object itself, so each one is created whatever the current
    // holiday is, and EventDependent holds what it depends on.
    go->AddComponent<EventDependent>()->eventType = holiday.eventType;
  }
  // The title dresses itself for the holiday as it loads.
  if (!EventManager::instance) GameObject::Create("EventManager")->AddComponent<EventManager>();
}

}  // namespace presentation
