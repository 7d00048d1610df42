// CostumeSelector: the carousel's glide, costumes, run-type panel and start.
#include "frontend/costume_selector.h"

#include <algorithm>
#include <string>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "run/run_type.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"

namespace {

// Without a sound manager in the scene the call is silent.
void Sound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The whole tint is overwritten, not just its alpha, so a sprite under a hero panel keeps no
// colour of its own. Inactive children are included, so parts that are switched off carry the
// right alpha too.
void Fade(engine::Transform& panel, float alpha) {
  for (engine::SpriteRenderer* sprite : panel.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->color = {1, 1, 1, alpha};
}

}  // namespace

void CostumeSelector::Start() {
  // This is the highest hero number, not the count: a strip of 4 panels gives 3.
  maxCharacterNumber = characterScroller ? characterScroller->transform().childCount() - 1 : 0;
  SetShown(characterSelectMaster, false);
}

void CostumeSelector::Show(bool show) { SetShown(characterSelectMaster, show); }

std::vector<engine::GameObject*> CostumeSelector::CostumeButtons() const {
  return engine::GameObject::FindGameObjectsWithTag("CostumeButton");
}

// The stored number serves as an index into the buttons found now. One that does not fit falls
// back to the first: 5 among 3 buttons picks the front one, and SelectCostumeQuietly then stores
// that button's sibling place instead.
void CostumeSelector::SelectStoredCostumeQuietly() {
  const std::vector<engine::GameObject*> buttons = CostumeButtons();
  if (buttons.empty()) return;
  const int stored = Singleton::Instance ? Singleton::Instance->costumeNumber : 0;
  engine::GameObject* chosen = stored >= 0 && stored < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(stored)] : buttons.front();
  SelectCostumeQuietly(chosen->transform());
}

// A tutorial drops the chosen run type before the hero is set, so StartGame falls back to
// standardRun. The strip then glides to the stored hero, unless a glide is already under way.
void CostumeSelector::Setup() {
  Singleton* global = Singleton::Instance;
  if (global && global->doTutorial) global->runType = nullptr;
  SetShown(runTypeMaster, false);
  if (global) global->SetCharacterFromNumber();
  ChooseNextCharacter(global ? global->characterNumber : 0);
  SelectStoredCostumeQuietly();
}

// The argument is the hero number itself, not an offset from the present one.
void CostumeSelector::ChooseNextCharacter(int change) {
  Sound("menuBlip");
  SetShown(runTypeMaster, false);
  // A request during a glide is dropped, so only one Glide moves the strip at a time. The blip and
  // the closing of the run-type panel have happened by then.
  if (isChanging) return;
  characterNumber = change;
  isChanging = true;
  Singleton* global = Singleton::Instance;
  if (global) {
    global->characterNumber = change;
    global->SetCharacterFromNumber();
    const auto& valid = global->runType ? global->runType->validForCharacters : std::vector<Character::CharacterName>{};
    // An empty list admits every hero. Otherwise a hero outside the list clears the run type, so a
    // mode picked for one hero does not carry over to another that cannot play it.
    if (global->runType && !valid.empty() && std::ranges::find(valid, global->character) == valid.end()) global->runType = nullptr;
  }
  const engine::Vector2 start = characterScroller ? characterScroller->anchoredPosition() : engine::Vector2{};
  // Hero 2 puts the strip at x = 2 * -950 = -1900.
  StartCoroutine(Glide(start, {change * -kPanelWidth, 0}));
}

// The highlight is hidden and its destination dropped while the buttons move; selecting the stored
// costume at the end brings both back.
engine::Coroutine CostumeSelector::Glide(engine::Vector2 start, engine::Vector2 end) {
  targetDestination = nullptr;
  if (target) target->gameObject().SetActive(false);
  engine::Transform* strip = characterScroller ? &characterScroller->transform() : nullptr;
  // A hero number without a panel leaves this null, and then every panel fades out and is switched
  // off.
  engine::Transform* shown = strip && characterNumber >= 0 && characterNumber < strip->childCount() ? strip->GetChild(characterNumber) : nullptr;
  if (shown) shown->gameObject().SetActive(true);
  float t = 0;
  while (t < kGlideSeconds) {
    t += engine::Time::deltaTime();
    // The clamp lands the strip exactly on its end although the last frame usually carries t past
    // the glide time.
    if (characterScroller) characterScroller->SetAnchoredPosition(start + (end - start) * std::clamp(t / kGlideSeconds, 0.0f, 1.0f));
    for (int i = 0; strip && i < strip->childCount(); ++i) {
      engine::Transform& panel = *strip->GetChild(i);
      // The old panels vanish in 0.1 s, half the glide: at t = 0.05 the new panel has alpha 0.25
      // and the others 0.5.
      Fade(panel, &panel == shown ? std::clamp(t / kGlideSeconds, 0.0f, 1.0f) : 1 - std::clamp(t / 0.1f, 0.0f, 1.0f));
    }
    co_await engine::NextFrame();
  }
  // The other heroes' panels go off before the costume is selected below, so that their buttons
  // are not up when the buttons are looked for.
  for (int i = 0; strip && i < strip->childCount(); ++i) {
    if (strip->GetChild(i) != shown) strip->GetChild(i)->gameObject().SetActive(false);
  }
  SelectStoredCostumeQuietly();
  isChanging = false;
}

// Stores the button's place among its siblings as the costume number and makes no sound, which
// suits selections the player did not make.
void CostumeSelector::SelectCostumeQuietly(engine::Transform& t) {
  if (target) target->gameObject().SetActive(true);
  targetDestination = &t;
  if (Singleton::Instance) Singleton::Instance->costumeNumber = t.GetSiblingIndex();
}

void CostumeSelector::SelectCostume(engine::Transform& t) {
  if (Singleton::Instance) Singleton::Instance->costumeNumber = 0;
  Sound("menuBlip");
  SelectCostumeQuietly(t);
}

void CostumeSelector::SetCostume() {
  const std::vector<engine::GameObject*> buttons = CostumeButtons();
  if (!buttons.empty()) SelectCostumeQuietly(buttons.front()->transform());
}

// The highlight is placed anew each frame, so it stays on its button when the button moves.
void CostumeSelector::Update() {
  if (target && targetDestination) target->SetPosition(targetDestination->position());
}

// The first press opens the run-type panel and a second press, with the panel open, starts the
// game. A tutorial starts at the first press, as it offers no choice of mode.
void CostumeSelector::RunTypeButtonPressed() {
  Sound("menuBlip");
  if ((runTypeMaster && runTypeMaster->activeSelf()) || (Singleton::Instance && Singleton::Instance->doTutorial)) {
    StartGame();
    return;
  }
  SetShown(characterMenu, false);
  SetShown(runTypeMaster, true);
  if (auto* selector = runTypeMaster ? runTypeMaster->GetComponentInChildren<RunTypeSelector>(true) : nullptr) selector->LoadRunTypes();
}

void CostumeSelector::BackFromRunTypeMenu() {
  Sound("menuBlip");
  SetShown(characterMenu, true);
  SetShown(runTypeMaster, false);
  // Running the setup again glides to the stored hero and restores the highlight.
  Setup();
}

// The standard run needs no unlocking and skips the check. Any other type must have a button,
// which knows whether it is unlocked; without one nothing starts.
void CostumeSelector::StartGame() {
  Singleton* global = Singleton::Instance;
  if (!global) return;
  if (!global->runType) global->runType = standardRun;
  if (global->runType != standardRun) {
    RunTypeButton* button = RunTypeButton::FindRunTypeButton(global->runType);
    if (!button) return;
    if (!button->UnlockedRunType()) {
      if (MenuManager::main) {
        engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
        const engine::Vector3 cursor = DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
        // The pop-up is placed in the canvas's own coordinates, so the cursor's world position is
        // converted first.
        const engine::Vector3 local = canvas ? canvas->transform().InverseTransformPoint(cursor) : cursor;
        const std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey("rte3") : "rte3";
        MenuManager::main->CreatePopUp(text, local.x, local.y, 0.2f);
      }
      Sound("negative");
      return;
    }
  }
  // The hero is stored and resolved before StartGameScene and the scene load, so both run with the
  // hero on show.
  global->characterNumber = characterNumber;
  global->SetCharacterFromNumber();
  global->StartGameScene();
  if (SceneLoader::main) SceneLoader::main->LoadScene("Game");
}

void CostumeSelector::CloseMenu() {
  Sound("menuBlip");
  if (animator) animator->Play("Out");
}

const CommandButton<CostumeSelector>::Commands& CostumeSelector::Commands() {
  static const CommandButton<CostumeSelector>::Commands commands{
      {"ChooseNextCharacter", [](CostumeSelector& c, const std::string& n) { c.ChooseNextCharacter(std::stoi(n)); }},
      // A costume button names its place among its siblings; only the shown hero's are up.
      {"SelectCostume",
       [](CostumeSelector& c, const std::string& n) {
         // The places are compared as text, so a name that matches no button selects nothing.
         for (engine::GameObject* button : c.CostumeButtons()) {
           if (std::to_string(button->transform().GetSiblingIndex()) == n) return c.SelectCostume(button->transform());
         }
       }},
      {"RunTypeButtonPressed", [](CostumeSelector& c, const std::string&) { c.RunTypeButtonPressed(); }},
      {"BackFromRunTypeMenu", [](CostumeSelector& c, const std::string&) { c.BackFromRunTypeMenu(); }},
      {"StartGame", [](CostumeSelector& c, const std::string&) { c.StartGame(); }},
      {"CloseMenu", [](CostumeSelector& c, const std::string&) { c.CloseMenu(); }}};
  return commands;
}
