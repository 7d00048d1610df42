// NewCharacterSelector: choosing the hero and the costume, and going on to the run's choice.
#include "frontend/new_character_selector.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/langauge_manager.h"
#include "core/pixel_art_sprites.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"
#include "town_people/conditional_effect.h"

namespace {

// Keeps the portrait, texts, costume row and global choice in step with the hero picked.
// ChooseCharacter records the hero at once and starts BuildCostumes, which waits a quarter second,
// calls Fill and replaces the costume buttons. building_ holds the latest build, so a newer one
// can stop it. chosenCostume is the shared mark of the worn costume: Update moves the highlight
// towards it, and StillPose checks it before freezing a figure.
bool StoryMode() { return Singleton::Instance && Singleton::Instance->storyMode; }

void Blip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}

// Without a language manager the key itself is shown.
std::string Text(const std::string& key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

engine::Animator* AnimatorOf(engine::Transform& button) {
  return button.gameObject().GetComponentInChildren<engine::Animator>(true);
}

}  // namespace

// Sets the existing figures moving or still again, then shows the selected hero, or the first of
// the list when none is selected yet. Fill runs here at once, so the portrait and texts don't wait
// for the costume build.
void NewCharacterSelector::OnEnable() {
  if (costumeParent) {
    for (engine::Animator* animator : costumeParent->gameObject().GetComponentsInChildren<engine::Animator>(true)) {
      const bool chosen = chosenCostume && animator->transform().IsChildOf(*chosenCostume);
      if (chosen) {
        animator->SetEnabled(true);
      } else {
        StandStill(*animator);
      }
    }
  }
  if (building_) StopCoroutine(building_);
  const std::shared_ptr<Character> shown =
      selectedCharacter ? selectedCharacter : (characterList.empty() ? nullptr : characterList.front());
  if (!shown) return;
  Fill(shown);
  StartCostumes(shown);
}

void NewCharacterSelector::Start() {
  if (!StoryMode()) {
    for (ConditionalEffect* hook : gameObject().GetComponentsInChildren<ConditionalEffect>(true)) engine::Destroy(hook);
  }
  // This value lasts only until the next Fill or ChooseCharacter, which both write the shown hero.
  if (Singleton::Instance) Singleton::Instance->SetCharacter(CharacterName::Dadod);
}

void NewCharacterSelector::Update() {
  // Any means that no hero has been chosen yet.
  if (selectedCharacterName == CharacterName::Any && !characterList.empty()) ChooseCharacter(characterList.front());
  if (chosenCostume && targetTransform) {
    const engine::Vector3 at = targetTransform->position();
    // Each frame covers a fifth of the remaining way, so a gap of 100 shrinks to 80, then 64, and
    // the highlight slows as it arrives.
    targetTransform->SetPosition(at + (chosenCostume->position() - at) * 0.2f);
  }
}

void NewCharacterSelector::ChooseCharacter(const std::shared_ptr<Character>& character) {
  if (!character) return;
  // The first choice is silent, so this test must come before the name is overwritten below.
  if (selectedCharacterName != CharacterName::Any) Blip();
  selectedCharacter = character;
  selectedCharacterName = character->characterName;
  if (characterSelectAnimator) {
    characterSelectAnimator->gameObject().SetActive(true);
    characterSelectAnimator->Play("characterOut");
  }
  if (Singleton::Instance) Singleton::Instance->SetCharacter(character->characterName);
  // The portrait and texts still show the previous hero until the build calls Fill.
  StartCostumes(character);
}

void NewCharacterSelector::Fill(const std::shared_ptr<Character>& character) {
  selectedCharacter = character;
  selectedCharacterName = character->characterName;
  // A hero without a portrait name leaves the previous picture in place.
  if (characterPortrait && !character->portraitSprite.empty())
    characterPortrait->sprite = PixelArtSprites::Get(character->portraitSprite);
  if (Singleton::Instance) Singleton::Instance->SetCharacter(character->characterName);
  if (characterName) characterName->SetText(Text(character->characterNameKey));
  if (characterDescription) characterDescription->SetText(Text(character->characterDescriptionKey));
}

void NewCharacterSelector::StartCostumes(const std::shared_ptr<Character>& character) {
  // Two quick choices would otherwise each fill the row; stopping the waiting build lets only the
  // last hero's costumes appear.
  if (building_) StopCoroutine(building_);
  building_ = StartCoroutine(BuildCostumes(character));
}

// The hero is taken by value so that the coroutine owns a share of it across the wait; a reference
// could dangle by then.
engine::Coroutine NewCharacterSelector::BuildCostumes(std::shared_ptr<Character> character) {
  co_await engine::WaitForSeconds(0.25f);
  Fill(character);
  if (!costumeParent || !costumeButtonPrefab) co_return;
  // Counting down keeps the remaining indices valid even if a child leaves the list as it is
  // destroyed.
  for (int i = costumeParent->childCount() - 1; i >= 0; --i) engine::Destroy(&costumeParent->GetChild(i)->gameObject());
  // The old choice was one of the buttons just destroyed, so it is cleared before ChooseCostume
  // could reach for its animator.
  chosenCostume = nullptr;
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  for (size_t i = 0; i < character->animatorControllers.size(); ++i) {
    engine::AnimatorControllerPtr controller = engine::AnimationLibrary::current().Controller(character->animatorControllers[i]);
    // Costume 0 is always offered; in story mode later ones need a controller and a saved unlock.
    // Skipping doesn't renumber: with costume 1 locked, the buttons carry 0 and 2.
    if (StoryMode() && i >= 1 && !(meta && controller && meta->CostumeUnlocked(*controller))) continue;
    if (i < character->characterSelectorSizeRatio.size() && character->characterSelectorSizeRatio[i] != 0) {
      if (auto* figure = costumeButtonPrefab->GetComponentInChildren<engine::Animator>(true))
        figure->transform().SetLocalScale({90, 90, 1});
    }
    engine::GameObject* button = engine::Instantiate(*costumeButtonPrefab, costumeParent.get());
    engine::Animator* animator = AnimatorOf(button->transform());
    if (animator && controller) animator->SetController(controller);
    const int number = static_cast<int>(i);
    if (number == 0) {
      ChooseCostume(button->transform(), 0);
    } else if (animator) {
      StandStill(*animator);
    }
    if (auto* press = button->GetComponent<engine::Button>()) {
      engine::Ref<NewCharacterSelector> self(this);
      engine::Ref<engine::Transform> at(&button->transform());
      press->onClick.AddListener([self, at, number] {
        // A press can come long after the build, so both references are tested each time.
        if (self && at) self->ChooseCostumeWithBlip(*at, number);
      });
    }
    if (Singleton::Instance) Singleton::Instance->costumeNumber = 0;
  }
}

void NewCharacterSelector::StandStill(engine::Animator& animator) { StartCoroutine(StillPose(&animator)); }

engine::Coroutine NewCharacterSelector::StillPose(engine::Ref<engine::Animator> animator) {
  if (!animator) co_return;
  // The animator has to run for the first pose to be drawn at all.
  animator->SetEnabled(true);
  // The costume shows its first pose, then stands still.
  co_await engine::WaitForEndOfFrame{};
  co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame{};
  // During the waits the button may have been destroyed or its costume chosen, so both are checked
  // again; a chosen figure keeps moving.
  if (animator && !(chosenCostume && animator->transform().IsChildOf(*chosenCostume))) animator->SetEnabled(false);
}

void NewCharacterSelector::ChooseCostume(engine::Transform& t, int num) {
  // The previous figure is stopped before the new one starts; in the other order, pressing the
  // same costume twice would leave it frozen.
  if (chosenCostume) {
    if (engine::Animator* previous = AnimatorOf(*chosenCostume)) previous->SetEnabled(false);
  }
  chosenCostume = &t;
  if (engine::Animator* animator = AnimatorOf(t)) animator->SetEnabled(true);
  engine::Debug::Log("Choose costume " + std::to_string(num));
  if (Singleton::Instance) Singleton::Instance->costumeNumber = num;
}

void NewCharacterSelector::ChooseCostumeWithBlip(engine::Transform& t, int num) {
  Blip();
  ChooseCostume(t, num);
}

void NewCharacterSelector::StartGame() {
  const engine::Ref<engine::GameObject>& next = StoryMode() ? missionSelectorPrefab : runTypeSelectorPrefab;
  if (!next) {
    engine::Debug::LogError("The hero selector has no selector to go on to");
    return;
  }
  // The next selector opens beside this one under the same parent, and this one is not closed
  // here.
  engine::Instantiate(*next, transform().parent());
}

void NewCharacterSelector::CloseWindow() {
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::MOVING);
  if (auto* animator = GetComponent<engine::Animator>()) {
    // With an animator the window only plays its closing clip here; it is destroyed directly only
    // when it has none.
    animator->Play("inventoryOut");
  } else {
    engine::Destroy(&gameObject());
  }
}

void NewCharacterSelector::LockCharacter(engine::Transform& t) {
  for (engine::Image* image : t.gameObject().GetComponentsInChildren<engine::Image>(true)) {
    // The entry's own background keeps its colour; only the pictures below it turn into black
    // shapes.
    if (&image->gameObject() != &t.gameObject()) image->color = {0, 0, 0, 1};
  }
  if (auto* button = t.gameObject().GetComponentInChildren<engine::Button>(true)) button->SetInteractable(false);
}

const CommandButton<NewCharacterSelector>::Commands& NewCharacterSelector::Commands() {
  static const CommandButton<NewCharacterSelector>::Commands commands{
      {"ChooseCharacter",
       [](NewCharacterSelector& selector, const std::string& hero) {
         for (const auto& character : selector.characterList) {
           // The enum's value is the index into its names, and the button's argument must match
           // that name exactly, capitals included.
           if (character && EnumNames<CharacterName>::names[static_cast<size_t>(character->characterName)] == hero) {
             selector.ChooseCharacter(character);
             return;
           }
         }
         engine::Debug::LogWarning("The hero selector offers no hero " + hero);
       }},
      {"StartGame", [](NewCharacterSelector& selector, const std::string&) { selector.StartGame(); }},
      {"CloseWindow", [](NewCharacterSelector& selector, const std::string&) { selector.CloseWindow(); }}};
  return commands;
}
