// Overworld_ConversationManager: the big panel and the bubble, the choices, the actors, and the
// bubble's place and sequences.
#include "town_people/overworld_conversation_manager.h"

#include <cmath>

#include "core/digital_cursor.h"
#include "core/input_handler.h"
#include "core/langauge_manager.h"
#include "core/pixel_zoomer.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town_people/follow_object_camera.h"
#include "town_people/overworld_conversation_button.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"

using engine::DialogueActorType;
using engine::Vector2;
using engine::Vector3;

namespace {

// The bubble grows from and shrinks to a tenth of its size; both scale routines blend between this
// value and 1.
constexpr float kSmallScale = 0.1f;
constexpr float kBigPanelZoom = 1.25f;

std::string Translate(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

void SetFont(engine::Transform& t) {
  if (LangaugeManager::main) LangaugeManager::main->SetFont(t);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Makes the big panel the current one. A delayed hide that outlived this call would find the big
// panel current in ShrinkAndDisableOverTime and switch it off at once, so the shrink routine is
// stopped before anything is shown.
void Overworld_ConversationManager::ShowBigPanel() {
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
  StopCoroutine(shrinkAndDisableCoroutine);
  if (conversationPanelCanvasGroup) {
    conversationPanelCanvasGroup->gameObject().SetActive(true);
    // ShowConversationOverTime waits until this alpha is exactly 1 before it reveals a line, so
    // any other value here would hold the text back.
    conversationPanelCanvasGroup->alpha = 1;
  }
  // Hides the previous line's characters before the panel turns active, so old text does not flash
  // up before the typewriter starts.
  if (bigConversationText) bigConversationText->maxVisibleCharacters = 0;
  SetActive(bigConversationPanel, true);
  if (PixelZoomer::main) PixelZoomer::main->SetResolution(kBigPanelZoom);
  SetActive(littleConversationPanel, false);
  // This pointer is the mode switch: SetPosition, SetAnchor and the scale routines compare it with
  // the two panels to decide whether they apply.
  conversationPanel = bigConversationPanel;
  ToggleInputIcon(true);
  if (GameManager::main) GameManager::main->isItemAtlasOpen = true;
}

void Overworld_ConversationManager::ShowLittlePanel() {
  if (GameManager::main) GameManager::main->isItemAtlasOpen = true;
  if (conversationPanelCanvasGroup) {
    conversationPanelCanvasGroup->gameObject().SetActive(true);
    conversationPanelCanvasGroup->alpha = 1;
  }
  SetActive(bigConversationPanel, false);
  SetActive(littleConversationPanel, true);
  if (conversationText) conversationText->maxVisibleCharacters = 0;
  conversationPanel = littleConversationPanel;
  // SetAnchor returns early while the big panel is current, so it has to come after
  // conversationPanel is set to the bubble.
  if (currentNPCSpeaker) {
    const Vector3 at = currentNPCSpeaker->transform().position();
    SetAnchor(at.x, at.y);
  }
  ToggleInputIcon(false);
  RestartGrow(0.15f);
  RestartSecondHide(2.75f);
}

// Rebuilds the option buttons from scratch on the big panel. Each entry of choices is dereferenced
// without a test, so none may be null; an empty list leaves the options panel showing no buttons.
void Overworld_ConversationManager::ShowOptions(const Choices& choices) {
  ShowBigPanel();
  ShowConversationOptions();
  SetActive(leftPortait, true);
  SetActive(rightPortait, false);
  // The options take the place of the spoken line; ShowConversationOverTime turns this label on
  // again for the next one.
  if (bigConversationText) bigConversationText->gameObject().SetActive(false);
  if (!conversationOptionsPanel) return;

  // Walks a copy of the child list, because destroying a child at once takes it out of the list
  // being read. The immediate destroy also means that only the new buttons are children
  // afterwards, which SelectLastConversationOption relies on.
  for (engine::Transform* child : std::vector<engine::Transform*>(conversationOptionsPanel->transform().children())) {
    engine::DestroyImmediate(&child->gameObject());
  }
  std::vector<engine::Button*> buttons;
  for (size_t i = 0; i < choices.size() && conversationOptionButtonPrefab; ++i) {
    const engine::DialogueChoice& choice = *choices[i];
    engine::GameObject* made = engine::Instantiate(*conversationOptionButtonPrefab, &conversationOptionsPanel->transform());
    // An external key is used as written; otherwise the prefix goes in front, so prefix "town_"
    // and key "yes" look up "town_yes".
    const std::string key = choice.externalKey ? choice.key : choice.keyPrefix + choice.key;
    // The kNoKey prefix marks a choice that carries its own wording, which is shown untranslated.
    std::string text = choice.keyPrefix == engine::DialogueText::kNoKey ? choice.text : Translate(key);
    // The replace rules run after translation, so they also reach placeholders that stand in the
    // translated wording.
    text = ReplaceTextAction::Replace(std::move(text), currentReplaceRules);
    if (auto* button = made->GetComponent<Overworld_ConversationButton>()) {
      button->text = text;
      button->isDialogueButton = true;
      // The index is the position in choices, not in the buttons list below, so it stays right
      // even if some prefab instance has no Button.
      button->dialogueButtonIndex = static_cast<int>(i);
    }
    if (auto* label = made->GetComponentInChildren<engine::TextLabel>()) label->SetText(text);
    SetFont(made->transform());
    if (auto* button = made->GetComponent<engine::Button>()) {
      // The listener holds a Ref and tests it when pressed, so a click that comes after the
      // component is gone does nothing.
      engine::Ref<Overworld_ConversationButton> choiceButton = made->GetComponent<Overworld_ConversationButton>();
      button->onClick.AddListener([choiceButton] {
        if (choiceButton) choiceButton->PressButton();
      });
      buttons.push_back(button);
    }
  }
  // Only the controller style gets a preselected option, which gives the pad a place to start
  // moving from.
  if (!buttons.empty() && DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller) {
    if (auto* events = engine::EventSystem::current()) events->SetSelectedGameObject(&buttons.front()->gameObject());
  }
  // Links the buttons in a column without wrapping. With three, the first has no up and goes down
  // to the second, the second links to both neighbours, and the third has no down. A lone button
  // keeps its default navigation.
  if (buttons.size() >= 2) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      engine::Navigation navigation;
      navigation.mode = engine::NavigationMode::Explicit;
      navigation.selectOnUp = i > 0 ? buttons[i - 1] : nullptr;
      navigation.selectOnDown = i + 1 < buttons.size() ? buttons[i + 1] : nullptr;
      buttons[i]->navigation = navigation;
    }
  }
  if (auto* group = overworldConversationOptionsCanvasGroup.get()) {
    group->alpha = 1;
    group->gameObject().SetActive(true);
    group->interactable = true;
    group->blocksRaycasts = true;
  }
}

void Overworld_ConversationManager::ShowConversationOptions() { SetActive(conversationOptionsPanel, true); }

void Overworld_ConversationManager::HideConversationOptions() {
  timeSinceOptionsShown = 0;
  SetActive(conversationOptionsPanel, false);
}

// Acts as a click on the last choice: ShowOptions creates the buttons in order under an emptied
// parent, so the last child belongs to the last choice, and invoking onClick runs the same
// listener a real press does.
void Overworld_ConversationManager::SelectLastConversationOption() {
  if (!conversationOptionsPanel) return;
  const auto& children = conversationOptionsPanel->transform().children();
  if (children.empty()) return;
  if (auto* button = children.back()->gameObject().GetComponent<engine::Button>()) button->onClick.Invoke();
}

// The bubble does not count as locking, although ShowingConversation reports true for it; a
// current panel that is inactive in the hierarchy counts for neither.
bool Overworld_ConversationManager::InLockedConversation() const {
  return conversationPanel && conversationPanel->activeInHierarchy() && conversationPanel != littleConversationPanel;
}

bool Overworld_ConversationManager::ShowingConversation() const { return conversationPanel && conversationPanel->activeInHierarchy(); }

bool Overworld_ConversationManager::ViewingOptions() const {
  return conversationOptionsPanel && conversationOptionsPanel->activeInHierarchy();
}

// Sets the speaker and portraits for the current actor. HandleActorTasks later sends the camera
// after the currentSpeaker chosen here, so a change of actor has to be handled before its tasks.
void Overworld_ConversationManager::HandleActorChange() {
  SetActive(conversationOptionsPanel, false);
  // The default actor stands in for a missing one, so the code below can read the actor type
  // without further tests.
  if (!currentActor) currentActor = &defaultActor;
  if (currentActor->actorType == DialogueActorType::Player) {
    if (Overworld_Dadod::main) currentSpeaker = &Overworld_Dadod::main->transform();
    SetActive(leftPortait, true);
    SetActive(rightPortait, false);
    return;
  }
  currentSpeaker = interactiveObject;
  // Actors of other types still move the speaker to interactiveObject, but leave both portraits as
  // they were.
  if (currentActor->actorType != DialogueActorType::Townsperson) return;
  SetActive(leftPortait, false);
  SetActive(rightPortait, true);
  // The scene's own sprite and name go in first as a base. If the speaker turns out to be a
  // townsperson, the code below overwrites them; if not, they stay.
  if (GameManager::main) {
    if (rightPortaitImage) {
      rightPortaitImage->sprite = gameSceneSprite;
      rightPortaitImage->transform().SetLocalScale(Vector3::one());
    }
    if (rightPortaitName) {
      rightPortaitName->SetText(Translate(gameSceneName));
      SetFont(rightPortaitName->transform());
    }
  }
  Overworld_NPC* npc = currentSpeaker ? currentSpeaker->gameObject().GetComponent<Overworld_NPC>() : nullptr;
  if (!npc) return;
  if (rightPortaitName) {
    // The cleaned name doubles as the translation key. If the display name is "OVERWORLD BAKER",
    // removing the word leaves " BAKER", and trimming gives "BAKER".
    const std::string name(engine::Text::Trim(engine::Text::ReplaceAll(Item2::GetDisplayName(npc->gameObject().name), "OVERWORLD", "")));
    rightPortaitName->SetText(Translate(name));
    SetFont(rightPortaitName->transform());
  }
  if (rightPortaitImage) {
    // Without a portrait the townsperson's default sprite is shown at half scale. The scale is
    // written in both cases, since the image is reused and would otherwise keep the last speaker's
    // size.
    const bool portrait = npc->portraitSprite != nullptr;
    rightPortaitImage->sprite = portrait ? npc->portraitSprite : npc->defaultSprite;
    rightPortaitImage->transform().SetLocalScale(portrait ? Vector3::one() : Vector3{0.5f, 0.5f, 0.5f});
  }
}

// Works in two passes: the first picks the panel, the second carries out the tasks. The bubble is
// used only when "endearly" is present and nothing is pending; a pending conversation or a missing
// "endearly" gives the big panel.
void Overworld_ConversationManager::HandleActorTasks() {
  if (!currentActor) return;
  // Asked once and kept, so the choice of panel and the handling of "endearly" below rest on the
  // same answer, even after EndConversation has changed the state.
  const bool pending = ConsiderNextConversationHarmless();
  // Task names match without regard to case or outer spaces, so " EndEarly " counts too.
  const bool endsEarly = std::any_of(currentActor->tasks.begin(), currentActor->tasks.end(), [](const std::string& task) {
    return engine::Text::ToLower(engine::Text::Trim(task)) == "endearly";
  });
  if (!pending && endsEarly) {
    ShowLittlePanel();
  } else {
    ShowBigPanel();
    if (Overworld_Manager::main) {
      if (engine::Camera* camera = engine::Camera::main()) {
        if (auto* follower = camera->GetComponent<FollowObjectCamera>()) follower->FollowObject(currentSpeaker);
      }
      Overworld_FollowAStarPath* avatarFollower = Overworld_Dadod::main ? Overworld_Dadod::main->overworld_FollowAStarPath.get() : nullptr;
      if (avatarFollower) {
        // The walk is ended before the turn, so the facing towards the townsperson is set last.
        avatarFollower->EndMove();
        if (currentNPCSpeaker) avatarFollower->FaceTowards(currentNPCSpeaker->transform().position());
      }
      if (currentNPCSpeaker && currentNPCSpeaker->overworld_FollowAStarPath && Overworld_Dadod::main) {
        currentNPCSpeaker->overworld_FollowAStarPath->FaceTowards(Overworld_Dadod::main->transform().position());
      }
    }
  }
  // The tasks are read from a copy: "endearly" ends the conversation, which may start another.
  const engine::DialogueActor actor = *currentActor;
  for (const std::string& written : actor.tasks) {
    if (written.empty()) continue;
    const std::string task = engine::Text::ToLower(engine::Text::Trim(written));
    if (task == "stopmusic") {
      if (SoundManager::main) SoundManager::main->FadeOutAllSongs(0);
    } else if (task == "endearly") {
      // With a conversation pending the task is passed over without an error, and the big panel
      // chosen above stays.
      if (!pending) EndConversation();
    } else {
      // Logs the task as it was written rather than its lowered form, so it can be searched for in
      // the dialogue data.
      engine::Debug::LogError("Unhandled Actor task " + written + " from " + actor.displayName + " (" + actor.assetName + ")");
    }
  }
}

// Reveals the bubble's whole line by setting a limit far above a normal line's length; the big
// panel's label is not touched.
void Overworld_ConversationManager::MaxOutCharacters() {
  if (conversationText) conversationText->maxVisibleCharacters = 99999;
}

// Places the bubble at a point, moves it aside according to its pivot, and aims its marker back at
// the point. The pivot must already be set by SetAnchor, because it selects the shift.
void Overworld_ConversationManager::SetPosition(float x, float y) {
  if (!conversationPanel || conversationPanel == bigConversationPanel) return;
  engine::Transform& panel = conversationPanel->transform();
  panel.SetPosition({x, y, 0});
  if (auto* rect = conversationPanel->GetComponent<engine::RectTransform>()) SpaceRectTransform(*rect);
  // Has to be read after the shift: before it, the panel's y equals the given y and this would be
  // false every time. A panel pushed below the point shows the top marker, one pushed above it the
  // bottom marker.
  const bool above = y > panel.position().y;
  if (conversationPanelDingTop) conversationPanelDingTop->gameObject().SetActive(above);
  if (conversationPanelDingBottom) conversationPanelDingBottom->gameObject().SetActive(!above);
  // Both markers take the point's x but keep their own y, so they line up with the speaker even
  // though the panel has moved sideways.
  for (engine::RectTransform* ding : {conversationPanelDingTop.get(), conversationPanelDingBottom.get()}) {
    if (ding) ding->transform().SetPosition({x, ding->transform().position().y, 0});
  }
}

// Shifts the panel by an offset chosen from its corner pivot; a pivot that is not one of the four
// corners gets no shift.
void Overworld_ConversationManager::SpaceRectTransform(engine::RectTransform& rect) {
  const auto is = [&](Vector2 pivot) { return (rect.pivot() - pivot).sqrMagnitude() < 1e-10f; };
  Vector2 offset;
  if (is({1, 1})) offset = {170, -110};
  else if (is({0, 1})) offset = {-190, -130};
  else if (is({1, 0})) offset = {200, 130};
  else if (is({0, 0})) offset = {-200, 110};
  // The offset is added to the present position, so each call needs a freshly placed panel. With
  // pivot (1, 1), a panel at (500, 300) goes to (670, 190), and a second call would take it on to
  // (840, 80).
  rect.SetAnchoredPosition(rect.anchoredPosition() + offset);
}

// Picks the pivot corner from the side of the camera the point lies on, so the bubble extends back
// towards the middle of the view. With the camera at (10, 5), a speaker at (12, 3) gives pivot (1,
// 0); equal coordinates give 0.
void Overworld_ConversationManager::SetAnchor(float x, float y) {
  if (!conversationPanel || conversationPanel == bigConversationPanel) return;
  auto* rect = conversationPanel->GetComponent<engine::RectTransform>();
  engine::Camera* camera = engine::Camera::main();
  if (!rect || !camera) return;
  const Vector3 eye = camera->transform().position();
  rect->SetPivot({x > eye.x ? 1.0f : 0.0f, y > eye.y ? 1.0f : 0.0f});
}

engine::Coroutine Overworld_ConversationManager::ExpandScaleOverTime(float growTime) {
  if (conversationPanel == bigConversationPanel) co_return;
  // The routine keeps its own reference, so a switch to the other panel partway through does not
  // make it scale the wrong one.
  engine::Ref<engine::GameObject> panel = conversationPanel;
  for (float t = 0; t < growTime && panel;) {
    t += engine::Time::deltaTime();
    const float blend = std::clamp(t / growTime, 0.0f, 1.0f);
    // Halfway through, blend is 0.5 and the scale 0.1 + 0.9 * 0.5 = 0.55.
    const float scale = kSmallScale + (1 - kSmallScale) * blend;
    panel->transform().SetLocalScale({scale, scale, scale});
    co_await engine::NextFrame();
  }
  // Also covers a grow time of zero, where the loop, and with it the division by growTime, is
  // skipped.
  if (panel) panel->transform().SetLocalScale(Vector3::one());
}

// The big panel disappears at once, while the bubble shrinks first. The bubble is left at the
// small scale when it is switched off; ExpandScaleOverTime brings it back to full size.
engine::Coroutine Overworld_ConversationManager::ShrinkAndDisableOverTime(float shrinkTime) {
  if (conversationPanel == bigConversationPanel) {
    SetActive(bigConversationPanel, false);
    showConversationCoroutine = {};
    co_return;
  }
  for (float t = 0; t < shrinkTime && littleConversationPanel;) {
    t += engine::Time::deltaTime();
    const float blend = std::clamp(t / shrinkTime, 0.0f, 1.0f);
    const float scale = 1 + (kSmallScale - 1) * blend;
    littleConversationPanel->transform().SetLocalScale({scale, scale, scale});
    co_await engine::NextFrame();
  }
  SetActive(littleConversationPanel, false);
  showConversationCoroutine = {};
}

// Waits for the typewriter to finish, but for no more than about 2.5 seconds, then for the delay,
// then shrinks. With a delay of 1, a line done after 1.2 seconds starts to shrink at about 2.2,
// and one that is still running at about 3.5.
engine::Coroutine Overworld_ConversationManager::ShrinkAndDiableAfterDelay(float delay) {
  for (float waited = 0; showingTextRoutine.running() && waited <= 2.5f;) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  co_await engine::WaitForSeconds(delay);
  co_await ShrinkAndDisableOverTime(0.15f);
  showConversationCoroutine = {};
}
