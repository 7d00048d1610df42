/*
 * Gives a status effect its visible parts: ReadSprites turns the authored list of names into
 * pictures, and Dress hangs a picture, a border and a number label under the effect's object.
 * Dress stores the picture list on the effect before it builds the icon, because the icon's
 * picture is looked up by kind from that list. The border and the number are created after the
 * picture so that they lie over it.
 */
#include "combat/status_effect_icon.h"

#include <string>

#include "combat/status_effect.h"
#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "platform/core/application.h"
#include "platform/json/json_folder.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace {

constexpr float kIconPixels = 48;

engine::GameObject* Rect(engine::Transform& parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, &parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return go;
}

engine::Image* Picture(engine::Transform& parent, const char* name, engine::SpritePtr sprite) {
  auto* image = Rect(parent, name, {}, {kIconPixels, kIconPixels})->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

}  // namespace

std::vector<engine::SpritePtr> StatusEffectIcon::ReadSprites() {
  std::vector<engine::SpritePtr> sprites;
  const auto file = engine::Application::contentPath() / "combat" / "Status effect.json";
  (void)engine::ReadJsonFile(file, "Status effect pictures", [&](const engine::OrderedJson& json) {
    authored::Fields fields(json);
    std::vector<std::string> names;
    fields.Read("sprites", names);
    fields.Done();
    // One slot per authored name, in file order: the kind lookup goes by position, so dropping or
    // moving a name would shift the pictures of the kinds after it.
    for (const std::string& name : names) sprites.push_back(PixelArtSprites::Get(name));
  });
  return sprites;
}

void StatusEffectIcon::Dress(StatusEffect& effect, const std::vector<engine::SpritePtr>& sprites) {
  engine::GameObject& root = effect.gameObject();
  // An object that already has a rect keeps its own size; only a bare one becomes 48 by 48.
  if (!root.GetComponent<engine::RectTransform>()) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({kIconPixels, kIconPixels});
  }
  // Must come before the next line, where GetSpriteFromType needs the list.
  effect.sprites = sprites;
  effect.mainSpriteRenderer = Picture(root.transform(), "Icon", effect.GetSpriteFromType(effect.type));
  // Drawn over the picture; shown only for powers (UpdateValue).
  engine::Image* border = Picture(root.transform(), "Border", PixelArtSprites::Get("icons/power border"));
  effect.border = &border->gameObject();
  border->gameObject().SetActive(StatusEffect::IsPower(effect.type));
  auto* number = Rect(root.transform(), "Value", {12, -12}, {40, 28})->AddComponent<engine::TextLabel>();
  number->fontSize = 22;
  number->alignment = engine::TextAlignment::Right;
  number->raycastTarget = false;
}
