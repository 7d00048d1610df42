#pragma once
// Overworld_ConversationManager: plays conversations, in the town and in the run scene. It drives
// the dialogue-graph runner and shows what it raises: a big panel with portraits that locks the
// town, or a little speech bubble beside the speaker that hides itself; the choices of a line as
// buttons; each line typed letter by letter with voice sounds (the typewriter); the actors'
// portraits, names and tasks; and at the end of a graph the townsperson's next one, if any.
//
// overworld_conversation_manager.cpp: starting, the runner's events, chaining and closing, the
// per-frame steps; _panels.cpp: the panels, choices, actors and the bubble's placement and
// sequences; _typewriter.cpp: the typewriter.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/dialogue/dialogue_actor.h"
#include "platform/dialogue/dialogue_controller.h"
#include "platform/render/sprite.h"
#include "town_people/replace_text_action.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine
class InputHandler;
class Overworld_NPC;

class Overworld_ConversationManager : public engine::Cloneable<Overworld_ConversationManager> {
 public:
  using Choices = std::vector<const engine::DialogueChoice*>;

  static inline Overworld_ConversationManager* main = nullptr;

  /// Seconds per typewriter step of a conversation line, and of a plain text.
  static constexpr float kLineStep = 0.043f;
  static constexpr float kTextStep = 0.03f;

  /// Developer switch: lines and choices show their authored texts.
  bool debugDisableKeys = false;
  /// What the conversation is held with.
  engine::Ref<engine::Transform> interactiveObject;
  /// The panel in use, the big or the little one.
  engine::Ref<engine::GameObject> conversationPanel;
  engine::Ref<engine::GameObject> littleConversationPanel;
  engine::Ref<engine::GameObject> bigConversationPanel;
  engine::Ref<engine::Animator> bigConversationPanelAnimator;
  engine::Ref<engine::CanvasGroup> conversationPanelCanvasGroup;
  /// The actor every conversation starts with.
  engine::DialogueActor defaultActor;
  engine::Ref<engine::TextLabel> conversationText;
  engine::Ref<engine::TextLabel> bigConversationText;
  engine::Ref<engine::GameObject> leftPortait;
  engine::Ref<engine::GameObject> rightPortait;
  engine::Ref<engine::Image> rightPortaitImage;
  engine::Ref<engine::TextLabel> rightPortaitName;
  engine::Ref<engine::RectTransform> conversationPanelDingTop;
  engine::Ref<engine::RectTransform> conversationPanelDingBottom;
  /// Who speaks the current line; the bubble follows it.
  engine::Ref<engine::Transform> currentSpeaker;
  engine::Ref<Overworld_NPC> currentNPCSpeaker;
  const engine::DialogueActor* currentActor = nullptr;
  engine::Ref<engine::GameObject> conversationOptionsPanel;
  /// One choice button, carrying an Overworld_ConversationButton, a button and a text.
  engine::Ref<engine::GameObject> conversationOptionButtonPrefab;
  std::shared_ptr<engine::DialogueController> dialogueController;
  std::shared_ptr<engine::DialogueGraph> dialogueGraph;
  /// Substitutions for the next line shown; emptied at every start and after every line.
  std::vector<ReplaceTextAction::Rule> currentReplaceRules;
  engine::CoroutineHandle showConversationCoroutine;
  engine::Ref<InputHandler> inputHandlerBig;
  /// Choices waiting to be shown after the current line.
  std::optional<Choices> choicesList;
  /// How long the bubble's text has been completely shown.
  float time = 0;
  engine::SpritePtr gameSceneSprite;
  std::string gameSceneName;
  float gameScenePitch = 1;
  engine::CoroutineHandle expandOverTime;
  engine::CoroutineHandle showingTextRoutine;
  engine::Ref<engine::CanvasGroup> overworldConversationOptionsCanvasGroup;
  float timeSinceOptionsShown = 1;
  engine::CoroutineHandle shrinkAndDisableCoroutine;

  Overworld_ConversationManager() = default;
  Overworld_ConversationManager(const Overworld_ConversationManager& other);

  // ---- conversations ----
  void ShowConversation(std::shared_ptr<engine::DialogueGraph> graph, engine::Transform* speaker);
  /// One line by localisation key, in the bubble.
  void ShowConversation(const std::string& key, engine::Transform* speaker);
  void ShowConversation(const std::string& text);
  void ShowConversation(const std::string& text, float time);
  void ShowConversationSmall(std::string text, engine::Transform* speaker);
  bool ConsiderNextConversation();
  [[nodiscard]] bool ConsiderNextConversationHarmless() const;
  void EndConversation();
  void GetNextDialogue();
  void GetDialogueOption(int index);
  void SelectLastConversationOption();
  void ReleaseSpeaker();
  void DisableConversation();
  void SetActorInGameScene(engine::SpritePtr sprite, std::string name, float pitch);
  void SetInteractiveObject(engine::Transform* t) { interactiveObject = t; }
  void ToggleInputIcon(bool onOrOff);

  // ---- panels, choices and actors ----
  void ShowBigPanel();
  void ShowLittlePanel();
  void ShowOptions(const Choices& choices);
  void ShowConversationOptions();
  void HideConversationOptions();
  [[nodiscard]] bool InLockedConversation() const;
  [[nodiscard]] bool ShowingConversation() const;
  [[nodiscard]] bool ViewingOptions() const;
  void HandleActorChange();
  void HandleActorTasks();
  void MaxOutCharacters();

  // ---- the bubble's place and its sequences ----
  void SetPosition(float x, float y);
  void SetAnchor(float x, float y);
  static void SpaceRectTransform(engine::RectTransform& rect);
  engine::Coroutine ExpandScaleOverTime(float time);
  engine::Coroutine ShrinkAndDisableOverTime(float time);
  engine::Coroutine ShrinkAndDiableAfterDelay(float time);

  // ---- the typewriter ----
  engine::Coroutine ShowConversationOverTime(std::string text, float time);
  [[nodiscard]] static float LinearListInterpolation(const std::vector<float>& values, float pos);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnSpeak(const engine::DialogueActor* actor, const std::string& text);
  void OnChoice(const engine::DialogueActor* actor, const std::string& text, const Choices& choices);
  void OnEnd();
  /// Steps 1 and 2 of every start: cards away, the avatar and the town held.
  void HoldTheTown();
  /// The translation of a line's key ("EXT#" taken off), or with keys off the text as it came.
  [[nodiscard]] std::string ShownText(const std::string& text) const;
  void RestartHide(float delay);
  void RestartSecondHide(float delay);
  void RestartGrow(float time);
  void SetVisibleCharacters(int count);
  [[nodiscard]] bool AdvancePressed() const;
  [[nodiscard]] float SpeechBasePitch() const;
};
