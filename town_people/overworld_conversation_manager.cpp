// Overworld_ConversationManager: starting conversations, the runner's events, chaining and
// closing, and the per-frame steps.
#include "town_people/overworld_conversation_manager.h"

#include <algorithm>

#include "cards/card.h"
#include "core/digital_cursor.h"
#include "core/input_handler.h"
#include "core/langauge_manager.h"
#include "core/pixel_zoomer.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town_people/follow_object_camera.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"

using engine::DialogueActor;
using engine::DialogueActorType;
using engine::DialogueText;

namespace {

/// How long the choices keep advance input away after they hide, so that the press that picks
/// a choice does not also skip the next line.
constexpr float kAfterChoicesPause = 0.2f;
// Seconds the hide sequence is given as its delay, and below it the seconds a fully typed bubble
// stands before Update restarts that sequence.
constexpr float kBubbleHideDelay = 2;
constexpr float kBubbleShownLongest = 2.5f;

// Retargets the follower on the main camera itself, not one on a child; without a camera or
// follower nothing happens. A null target leaves the follower's object as it was.
void FollowWithCamera(engine::Transform* target) {
  if (engine::Camera* camera = engine::Camera::main()) {
    if (auto* follower = camera->GetComponent<FollowObjectCamera>()) follower->FollowObject(target);
  }
}

}  // namespace

// Copies the authored references and settings by hand and leaves the state of a running
// conversation at its defaults: speaker, graph, choices, rules, coroutine handles. currentActor is
// left out too, as it may point at the other manager's defaultActor. The clone has no
// dialogueController until its own Awake. A new authored field must be added to this list, or
// clones lose it.
Overworld_ConversationManager::Overworld_ConversationManager(const Overworld_ConversationManager& other)
    : engine::Cloneable<Overworld_ConversationManager>(other),
      debugDisableKeys(other.debugDisableKeys),
      conversationPanel(other.conversationPanel),
      littleConversationPanel(other.littleConversationPanel),
      bigConversationPanel(other.bigConversationPanel),
      bigConversationPanelAnimator(other.bigConversationPanelAnimator),
      conversationPanelCanvasGroup(other.conversationPanelCanvasGroup),
      defaultActor(other.defaultActor),
      conversationText(other.conversationText),
      bigConversationText(other.bigConversationText),
      leftPortait(other.leftPortait),
      rightPortait(other.rightPortait),
      rightPortaitImage(other.rightPortaitImage),
      rightPortaitName(other.rightPortaitName),
      conversationPanelDingTop(other.conversationPanelDingTop),
      conversationPanelDingBottom(other.conversationPanelDingBottom),
      conversationOptionsPanel(other.conversationOptionsPanel),
      conversationOptionButtonPrefab(other.conversationOptionButtonPrefab),
      inputHandlerBig(other.inputHandlerBig),
      gameSceneSprite(other.gameSceneSprite),
      gameSceneName(other.gameSceneName),
      gameScenePitch(other.gameScenePitch),
      overworldConversationOptionsCanvasGroup(other.overworldConversationOptionsCanvasGroup) {}

void Overworld_ConversationManager::Awake() {
  conversationPanel = bigConversationPanel;
  main = this;
  currentActor = &defaultActor;
  dialogueController = std::make_shared<engine::DialogueController>();
  // The runner reports back only through these three callbacks. They capture this, so they must
  // not be called once the manager is gone.
  dialogueController->onSpeak = [this](const DialogueActor* actor, const std::string& text) { OnSpeak(actor, text); };
  dialogueController->onChoice = [this](const DialogueActor* actor, const std::string& text, const Choices& choices) {
    OnChoice(actor, text, choices);
  };
  dialogueController->onEnd = [this] { OnEnd(); };
}

void Overworld_ConversationManager::OnDestroy() {
  // Another manager may have taken over main in its Awake; that one must stay.
  if (main == this) main = nullptr;
}

// Called first by both starts that take a speaker. Each singleton is checked, since conversations
// also play where there is no town.
void Overworld_ConversationManager::HoldTheTown() {
  Card::RemoveAllCursorCards();
  if (Overworld_Manager::main && Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
  if (Overworld_Dadod::main) Overworld_Dadod::main->EndMovement();
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::WAITING);
}

// The state is reset before Play, so the first line starts from the default actor and without
// leftover rules. A null graph still holds the town but plays nothing.
void Overworld_ConversationManager::ShowConversation(std::shared_ptr<engine::DialogueGraph> graph, engine::Transform* speaker) {
  HoldTheTown();
  interactiveObject = speaker;
  dialogueGraph = std::move(graph);
  currentNPCSpeaker = speaker ? speaker->gameObject().GetComponent<Overworld_NPC>() : nullptr;
  currentReplaceRules.clear();
  currentActor = &defaultActor;
  // Must come before Play, so that no line is raised with its keys still on; EndConversation calls
  // RestoreKeyPrefixes on the same graph.
  if (debugDisableKeys && dialogueGraph) dialogueGraph->DisableKeys();
  if (dialogueGraph) dialogueController->Play(dialogueGraph);
}

void Overworld_ConversationManager::ShowConversation(const std::string& key, engine::Transform* speaker) {
  HoldTheTown();
  interactiveObject = speaker;
  // With no graph, GetNextDialogue does not step the runner during this single line.
  dialogueGraph = nullptr;
  // LateUpdate places the bubble at this transform in each frame.
  currentSpeaker = speaker;
  currentNPCSpeaker = speaker ? speaker->gameObject().GetComponent<Overworld_NPC>() : nullptr;
  ShowLittlePanel();
  currentReplaceRules.clear();
  currentActor = &defaultActor;
  // Without a language manager the key itself is shown.
  ShowConversationSmall(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key, speaker);
  currentReplaceRules.clear();
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::WAITING);
}

// Stops both hide sequences first, so that one left from an earlier text cannot close the panel
// under the new one. Speaker, actor and town state stay as they are.
void Overworld_ConversationManager::ShowConversation(const std::string& text) {
  StopCoroutine(showConversationCoroutine);
  StopCoroutine(shrinkAndDisableCoroutine);
  ShowConversation(text, kTextStep);
}

void Overworld_ConversationManager::ShowConversation(const std::string& text, float stepTime) {
  // The old typewriter stops before the new one starts, or both would write to the same label.
  StopCoroutine(showingTextRoutine);
  showingTextRoutine = StartCoroutine(ShowConversationOverTime(text, stepTime));
  // A scale other than 1 means the panel is closed or still growing or shrinking, so a pending
  // hide is stopped and the panel grows to full size.
  if (conversationPanel && conversationPanel->transform().localScale().x != 1) {
    StopCoroutine(showConversationCoroutine);
    RestartGrow(0.25f);
  }
}

void Overworld_ConversationManager::ShowConversationSmall(std::string text, engine::Transform* speaker) {
  StopCoroutine(showConversationCoroutine);
  StopCoroutine(shrinkAndDisableCoroutine);
  // Looked up again only while one is set: a townsperson dropped by LateUpdate for walking off is
  // not brought back by the next line.
  if (currentNPCSpeaker) currentNPCSpeaker = speaker ? speaker->gameObject().GetComponent<Overworld_NPC>() : nullptr;
  // The rules work on the text as it will be shown, after translation, and before the typewriter
  // takes it over.
  text = ReplaceTextAction::Replace(std::move(text), currentReplaceRules);
  if (littleConversationPanel && LangaugeManager::main) LangaugeManager::main->SetFont(littleConversationPanel->transform());
  StopCoroutine(showingTextRoutine);
  showingTextRoutine = StartCoroutine(ShowConversationOverTime(std::move(text), kLineStep));
  if (conversationPanel && conversationPanel->transform().localScale().x != 1) RestartGrow(0.15f);
}

std::string Overworld_ConversationManager::ShownText(const std::string& text) const {
  if (debugDisableKeys) return text;
  const std::string key = text.starts_with(DialogueText::kExternal) ? text.substr(DialogueText::kExternal.size()) : text;
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

void Overworld_ConversationManager::OnSpeak(const DialogueActor* actor, const std::string& text) {
  const std::string key = text.starts_with(DialogueText::kExternal) ? text.substr(DialogueText::kExternal.size()) : text;
  // Compares pointers, so the portrait and name work is done only when the speaker changes. Every
  // start resets currentActor to the default actor, which therefore causes no change on a first
  // line.
  if (actor != currentActor) {
    currentActor = actor;
    HandleActorChange();
  }
  // Runs before the line is shown, so that a rule added to currentReplaceRules by then still
  // applies to it. The rules are cleared right after the line, so they do not reach the next one.
  HandleActorTasks();
  // A random townsperson remembers the bare key, not the translated text.
  if (currentNPCSpeaker && currentNPCSpeaker->isRandomNPC) currentNPCSpeaker->textChosenForRandomNPC = key;
  ShowConversationSmall(ShownText(text), interactiveObject);
  currentReplaceRules.clear();
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::WAITING);
}

void Overworld_ConversationManager::OnChoice(const DialogueActor* actor, const std::string& text, const Choices& choices) {
  if (actor != currentActor) {
    currentActor = actor;
    HandleActorChange();
  }
  // The choices are only parked here while their line is typed; GetNextDialogue shows them on the
  // next advance. The list holds pointers, so the choices themselves are not copied.
  choicesList = choices;
  HandleActorTasks();
  ShowConversationSmall(ShownText(text), interactiveObject);
  currentReplaceRules.clear();
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::WAITING);
}

// The next conversation is tried before closing, so that a chain runs on without the panel closing
// and the town walking in between.
void Overworld_ConversationManager::OnEnd() {
  if (!ConsiderNextConversation()) EndConversation();
}

bool Overworld_ConversationManager::ConsiderNextConversation() {
  // Past this check both the speaker and its graph are known to be set, so neither is tested again
  // below.
  if (!ConsiderNextConversationHarmless()) return false;
  // Kept in a local, because ShowConversation assigns currentNPCSpeaker anew.
  Overworld_NPC* npc = currentNPCSpeaker;
  auto graph = npc->FindAlternateDialogueGraph();
  if (auto* meta = MetaProgressSaveManager::main) {
    auto& performed = meta->dialoguesPerformed;
    // The name is recorded once, however often the graph is played.
    if (std::find(performed.begin(), performed.end(), graph->name()) == performed.end()) performed.push_back(graph->name());
  }
  ShowConversation(graph, &npc->transform());
  // This ends the chain: if graph B has just played and the search finds B again,
  // ConsiderNextConversationHarmless returns false and OnEnd closes the conversation.
  npc->lastPlayedDialogueGraph = graph;
  return true;
}

// Only asks whether a different graph is waiting; it starts and records nothing.
bool Overworld_ConversationManager::ConsiderNextConversationHarmless() const {
  if (!currentNPCSpeaker) return false;
  const auto graph = currentNPCSpeaker->FindAlternateDialogueGraph();
  return graph && graph != currentNPCSpeaker->lastPlayedDialogueGraph;
}

void Overworld_ConversationManager::EndConversation() {
  if (PixelZoomer::main) PixelZoomer::main->SetResolution(1);
  if (Overworld_Dadod* avatar = Overworld_Dadod::main) {
    avatar->isLocked = false;
    FollowWithCamera(&avatar->transform());
  }
  if (dialogueGraph) dialogueGraph->RestoreKeyPrefixes();
  // Also stops advancing: Update calls GetNextDialogue only while this input handler is enabled.
  ToggleInputIcon(false);
  // A panel already hidden (an action's window took the screen) stays hidden: its closing
  // clip, played on a hidden panel, would show it again.
  if (bigConversationPanelAnimator && bigConversationPanelAnimator->gameObject().activeInHierarchy()) {
    bigConversationPanelAnimator->SetEnabled(true);
    bigConversationPanelAnimator->Play("CloseBig", 0, 0);
  }
  if (GameManager::main) GameManager::main->isItemAtlasOpen = false;
  // The town walks again: the conversation's lines held it waiting, and nothing else would end it.
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::MOVING);
}

// One advance does one of three things: nothing while choices are on screen, as only a button may
// answer them; show the parked choices; or step the runner, if the panel is visible and a graph is
// playing.
void Overworld_ConversationManager::GetNextDialogue() {
  if (ViewingOptions()) return;
  if (choicesList) {
    if (conversationPanel) conversationPanel->SetActive(false);
    const Choices choices = std::move(*choicesList);
    // Moving out of an optional leaves it engaged, so without the reset the next advance would
    // show the same choices again.
    choicesList.reset();
    ShowOptions(choices);
    return;
  }
  if (conversationPanel && conversationPanel->activeInHierarchy() && dialogueGraph) dialogueController->Next();
}

void Overworld_ConversationManager::GetDialogueOption(int index) {
  // The old choices are dismissed before the runner moves on, since its answer may be a new line.
  HideConversationOptions();
  dialogueController->SelectChoice(index);
}

void Overworld_ConversationManager::ReleaseSpeaker() {
  // Uses the second handle, so RestartHide, which Update calls for the bubble, does not cancel
  // this hide. ShowConversationSmall stops both.
  RestartSecondHide(kBubbleHideDelay);
  // The avatar's target is cleared only if it is still this speaker; it may already be heading for
  // something else.
  if (Overworld_Dadod* avatar = Overworld_Dadod::main; avatar && avatar->GetTargetForInteraction() == interactiveObject.get()) {
    avatar->SetTargetForInteraction(nullptr);
  }
  if (interactiveObject) {
    Overworld_NPC::ReleaseAllNPCs();
    if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::MOVING);
  }
}

// Shrinks the panel at once, in place of any hide waiting on the same handle, and clears the
// avatar's target whatever it is.
void Overworld_ConversationManager::DisableConversation() {
  StopCoroutine(showConversationCoroutine);
  showConversationCoroutine = StartCoroutine(ShrinkAndDisableOverTime(0.15f));
  if (Overworld_Dadod* avatar = Overworld_Dadod::main; avatar && avatar->GetTargetForInteraction()) {
    avatar->SetTargetForInteraction(nullptr);
  }
}

void Overworld_ConversationManager::SetActorInGameScene(engine::SpritePtr sprite, std::string name, float pitch) {
  gameSceneSprite = std::move(sprite);
  gameSceneName = std::move(name);
  gameScenePitch = pitch;
}

void Overworld_ConversationManager::ToggleInputIcon(bool onOrOff) {
  if (inputHandlerBig) inputHandlerBig->SetEnabled(onOrOff);
}

// The cancel input advances a line just as confirm does. A press counts only after the choices
// have been gone for more than 0.2 seconds; the timer starts at 1, so the first line is not
// delayed.
bool Overworld_ConversationManager::AdvancePressed() const {
  const bool pressed = engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Space) ||
                       engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                       (DigitalCursor::main && (DigitalCursor::main->GetInputDown("cancel") || DigitalCursor::main->GetInputDown("confirm")));
  return pressed && timeSinceOptionsShown > kAfterChoicesPause;
}

void Overworld_ConversationManager::Update() {
  const float dt = engine::Time::deltaTime();
  // Stands still while choices are visible and stops counting soon after 1, as only the first 0.2
  // seconds matter.
  if (timeSinceOptionsShown < 1 && !ViewingOptions()) timeSinceOptionsShown += dt;
  if (littleConversationPanel && !littleConversationPanel->activeSelf()) {
    showConversationCoroutine = {};
    // The typewriter's handle is dropped only if the bubble is the panel in use; otherwise it
    // belongs to a line on the big panel.
    if (conversationPanel == littleConversationPanel) showingTextRoutine = {};
    if (conversationText) conversationText->maxVisibleCharacters = 99999;
  }
  const bool bubbleShown = littleConversationPanel && littleConversationPanel->activeInHierarchy();
  // The bubble's time runs only while its whole text is visible; a new line being typed sets it
  // back to zero.
  if (bubbleShown && conversationText && conversationText->maxVisibleCharacters >= conversationText->textInfo().characterCount) {
    time += dt;
    if (time > kBubbleShownLongest) {
      time = 0;
      RestartHide(kBubbleHideDelay);
    }
  } else {
    time = 0;
  }
  // Gives a visible bubble a hide sequence whenever none is running, for example after a new line
  // has stopped the old one.
  if (bubbleShown && !showConversationCoroutine.running()) RestartHide(kBubbleHideDelay);

  if (!AdvancePressed()) return;
  // On the big panel the first press completes a line still being typed, and only the next press
  // moves on. The count of 99999 is simply more than a line holds.
  if (showingTextRoutine.running() && conversationPanel == bigConversationPanel) {
    StopCoroutine(showingTextRoutine);
    showingTextRoutine = {};
    SetVisibleCharacters(99999);
  } else if (inputHandlerBig && inputHandlerBig->enabled()) {
    GetNextDialogue();
  }
}

void Overworld_ConversationManager::LateUpdate() {
  dialogueController->Tick();
  // Keeps the letters of both labels hidden until the panel has fully faded in.
  if (conversationPanelCanvasGroup && conversationPanelCanvasGroup->alpha != 1) SetVisibleCharacters(0);
  if (currentSpeaker) {
    const engine::Vector3 at = currentSpeaker->position();
    SetPosition(at.x, at.y);
  }
  if (currentNPCSpeaker && currentNPCSpeaker->phase != Overworld_NPC::Phase::Idle &&
      currentNPCSpeaker->phase != Overworld_NPC::Phase::Talking) {
    // A speaker who starts doing anything but idling or talking ends the bubble. The reference is
    // cleared first, so that the shrink starts once and not anew in every frame.
    currentNPCSpeaker = nullptr;
    DisableConversation();
  }
}

// Sets both labels, so callers need not know which panel is in use.
void Overworld_ConversationManager::SetVisibleCharacters(int count) {
  if (conversationText) conversationText->maxVisibleCharacters = count;
  if (bigConversationText) bigConversationText->maxVisibleCharacters = count;
}

// Shares its handle with DisableConversation, so a new call replaces a hide still waiting or a
// shrink under way.
void Overworld_ConversationManager::RestartHide(float delay) {
  StopCoroutine(showConversationCoroutine);
  showConversationCoroutine = StartCoroutine(ShrinkAndDiableAfterDelay(delay));
}

void Overworld_ConversationManager::RestartSecondHide(float delay) {
  StopCoroutine(shrinkAndDisableCoroutine);
  shrinkAndDisableCoroutine = StartCoroutine(ShrinkAndDiableAfterDelay(delay));
}

// Stops the earlier growth first, so that two sequences do not set the scale at the same time.
void Overworld_ConversationManager::RestartGrow(float growTime) {
  StopCoroutine(expandOverTime);
  expandOverTime = StartCoroutine(ExpandScaleOverTime(growTime));
}
