/*
 * Keeps a panel of button hints in which each row pairs one text with the pictures of one or more
 * buttons. ShowControl takes the button off a row with another text, then joins the row that has
 * the wanted text or builds a new one. The list savedControls mirrors the row objects, and
 * OrderControls arranges both alike. Awake must have found the templates before rows can be made,
 * and Start empties the panel. While enabled, the display sets its font again on each language
 * change.
 */
#include "core/context_controls_display.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "core/input_templates.h"
#include "core/langauge_manager.h"
#include "frontend/replacement_text.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace {
// Used for comparing only: " Cancel" and "cancel" give the same key. The lambda takes unsigned
// char because tolower is undefined for negative values.
std::string Key(std::string_view s) {
  std::string out(engine::Text::Trim(s));
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

struct HintButton {
  std::string_view name, action;
  int sortKey;
};
constexpr HintButton kHintButtons[] = {{"a", "confirm", 0},   {"x", "ContextMenu", 1}, {"b", "cancel", 2},
                                       {"lt", "rotateLeft", 3}, {"rt", "rotateRight", 3}, {"y", "contextualAction", 4}};

const HintButton* FindHint(std::string_view name) {
  for (const HintButton& b : kHintButtons) {
    if (b.name == name) return &b;
  }
  return nullptr;
}
}  // namespace

void ContextControlsDisplay::Awake() {
  main = this;
  // Has to run before the lookups below, which fetch templates by name. A prefab that is already
  // set is kept.
  InputTemplates::Register();
  if (!contextControlPrefab) contextControlPrefab = engine::Templates::Get("ContextControl");
  if (!contextControlImagePrefab) contextControlImagePrefab = engine::Templates::Get("ContextControlImage");
}

void ContextControlsDisplay::OnDestroy() {
  // Leaves the pointer alone when another display has taken over in the meantime.
  if (main == this) main = nullptr;
}

void ContextControlsDisplay::Start() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  ClearAllControls();
  ApplyFont();
}

void ContextControlsDisplay::OnEnable() {
  // The handler runs on the thread that changes the language: the main thread in this game.
  languageSubscription_ = LangaugeManager::OnLanguageChanged.Add([this] { ApplyFont(); });
}

void ContextControlsDisplay::OnDisable() {
  // The handler holds a bare pointer to this object, so it must not stay registered once the
  // display is disabled or destroyed.
  LangaugeManager::OnLanguageChanged.Remove(languageSubscription_);
  languageSubscription_ = 0;
}

void ContextControlsDisplay::ApplyFont() {
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
}

std::string_view ContextControlsDisplay::ActionForButton(std::string_view buttonName) {
  const HintButton* b = FindHint(buttonName);
  return b ? b->action : std::string_view{};
}

int ContextControlsDisplay::GetSortKey(std::string_view key) {
  const HintButton* b = FindHint(key);
  // A name outside the table sorts like "y", with the highest key.
  return b ? b->sortKey : 4;
}

engine::SpritePtr ContextControlsDisplay::GetSprite(std::string_view buttonName) {
  std::string_view action = ActionForButton(buttonName);
  // Without a cursor there are no pictures, so ShowControl logs an error and adds nothing.
  if (action.empty() || !DigitalCursor::main) return nullptr;
  return DigitalCursor::main->GetSpriteForKey(action);
}

void ContextControlsDisplay::ShowControl(const std::string& buttonName, const std::string& text) {
  // A button stands for one text at a time: showing "a" for "Drop" takes it off the row "Take".
  // The wanted text is excluded, so repeating a call does not tear down its own row.
  ClearControl(buttonName, text);
  engine::SpritePtr sprite = GetSprite(buttonName);
  if (!sprite) {
    engine::Debug::LogError("No sprite for " + buttonName);
    return;
  }
  for (SavedControl& row : savedControls) {
    if (row.text != text) continue;
    // Showing "lt" and then "rt" with the same text gives one row with two pictures; showing "lt"
    // again changes nothing.
    if (std::find(row.buttonNames.begin(), row.buttonNames.end(), buttonName) == row.buttonNames.end() &&
        row.contextControl) {
      AddControlImage(sprite, *row.contextControl);
      row.buttonNames.push_back(buttonName);
    }
    return;
  }
  if (!contextControlPrefab) return;
  engine::GameObject* row = engine::Instantiate(*contextControlPrefab, &transform());
  if (LangaugeManager::main) LangaugeManager::main->SetFont(row->transform());
  // The row's text follows a language change.
  if (auto* label = row->GetComponentInChildren<engine::TextLabel>()) ReplacementText::Show(label->gameObject(), text);
  AddControlImage(sprite, row->transform());
  savedControls.push_back({{buttonName}, text, &row->transform()});
  // Needed for new rows only, since a row sorts by its first button and joining adds behind that
  // one.
  OrderControls();
}

void ContextControlsDisplay::ShowControl(const std::vector<std::string>& buttonNames, const std::string& text) {
  for (const std::string& name : buttonNames) ShowControl(name, text);
}

void ContextControlsDisplay::ClearControl(const std::string& buttonName, std::string_view excludedKey) {
  std::string excluded = Key(excludedKey), button = Key(buttonName);
  for (auto row = savedControls.begin(); row != savedControls.end(); ++row) {
    if (Key(row->text) == excluded) continue;
    auto listed = std::find_if(row->buttonNames.begin(), row->buttonNames.end(),
                               [&](const std::string& n) { return Key(n) == button; });
    if (listed == row->buttonNames.end()) continue;
    // The picture is found by its sprite, so this works only while GetSprite returns the same
    // sprite as when the button was added.
    if (row->contextControl) RemoveControlImage(GetSprite(buttonName), *row->contextControl);
    row->buttonNames.erase(listed);
    // A row without buttons must not stay in the list, because OrderControls reads the first
    // button of each. Erasing invalidates the loop's iterator, which is why the function returns
    // right after.
    if (row->buttonNames.empty()) {
      if (row->contextControl) engine::Destroy(&row->contextControl->gameObject());
      savedControls.erase(row);
    }
    return;
  }
}

void ContextControlsDisplay::ClearAllControls() {
  SetShow(true);
  savedControls.clear();
  // Removes every child, including those the scene came with. The loop counts on Destroy leaving
  // the child list unchanged while it runs.
  for (engine::Transform* child : transform().children()) engine::Destroy(&child->gameObject());
}

void ContextControlsDisplay::SetShow(bool show) {
  // Only the opacity changes; the rows stay and can still be edited while hidden.
  if (canvasGroup) canvasGroup->alpha = show ? 1.0f : 0.0f;
}

// A new picture starts as the last child and is then moved. In a row with one picture and the
// label, the count becomes 3 and the new one moves to index 1, between the two.
void ContextControlsDisplay::AddControlImage(const engine::SpritePtr& sprite, engine::Transform& parent) {
  if (!contextControlImagePrefab) return;
  engine::GameObject* picture = engine::Instantiate(*contextControlImagePrefab, &parent);
  if (auto* image = picture->GetComponent<engine::Image>()) image->sprite = sprite;
  // Pictures go before the row's text label, in the order they were added.
  picture->transform().SetSiblingIndex(parent.childCount() - 2);
}

void ContextControlsDisplay::RemoveControlImage(const engine::SpritePtr& sprite, engine::Transform& parent) {
  for (engine::Transform* child : parent.children()) {
    auto* image = child->gameObject().GetComponent<engine::Image>();
    // Takes away one picture at most, even if several share the sprite.
    if (image && image->sprite == sprite) {
      engine::Destroy(&child->gameObject());
      return;
    }
  }
}

// Sorts by key and then reverses, so the highest key comes first: rows for "a", "b" and "y" have
// keys 0, 2 and 4 and end up as "y", "b", "a". The sibling indices then follow the list.
void ContextControlsDisplay::OrderControls() {
  std::stable_sort(savedControls.begin(), savedControls.end(), [](const SavedControl& a, const SavedControl& b) {
    return GetSortKey(a.buttonNames.front()) < GetSortKey(b.buttonNames.front());
  });
  std::reverse(savedControls.begin(), savedControls.end());
  for (size_t i = 0; i < savedControls.size(); ++i) {
    if (savedControls[i].contextControl) savedControls[i].contextControl->SetSiblingIndex(int(i));
  }
}
