#pragma once
// Overworld_NPC: a townsperson. It wanders between destination spots and points near its home,
// walks into and out of buildings or off the map, waits for the hero who chose it, plays its
// conversation, shows its card when the pointer rests on it, raises an exclamation mark when it
// has something new to say, and can be knocked away in a raid.
//
// overworld_npc.cpp: phases, walks, conversations and the per-frame step;
// overworld_npc_sequences.cpp: the timed sequences (idle, buildings, the map's edge, home).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_event.h"
#include "heroes/character.h"
#include "saves/meta_progress_records.h"
#include "town_people/overworld_interactive_object.h"

namespace engine {
class Animator;
class DialogueGraph;
}  // namespace engine
class OVerworld_NPCDestination;
class Overworld_FollowAStarPath;
class Overworld_Interactable;
class Overworld_NPC_CostumeSelector;

class Overworld_NPC : public engine::Cloneable<Overworld_NPC, Overworld_InteractiveObject> {
 public:
  enum class Phase : int { Idle, Moving, LeaveBuilding, EnterBuilding, Talking, Waiting, ExitOffMap };

  /// A conversation of the townsperson that plays while its conditions hold.
  struct DialogueGraphInstance {
    std::shared_ptr<engine::DialogueGraph> graph;
    /// When this is the first entry that holds, the hero is walked to the townsperson.
    bool forcedConversation = false;
    /// The entry no longer applies once its graph has been played.
    bool cannotBeReplayed = false;
    std::vector<MetaProgressRecords::MetaProgressCondition> conditions;
  };

  /// Goals are kept inside the town: x in [−20.5, 39], y in [−25, 26].
  static constexpr float kGoalLeft = -20.5f, kGoalRight = 39, kGoalBottom = -25, kGoalTop = 26;
  /// The card shows after the pointer has rested this long, and goes once it moves this far.
  static constexpr float kCardDelay = 0.1f, kCardLeaveDistance = 0.75f;

  static inline std::vector<Overworld_NPC*> npcs;

  /// The graph that the last conversation chose.
  std::shared_ptr<engine::DialogueGraph> lastPlayedDialogueGraph;
  /// For a randomly dressed townsperson: the key of the line it spoke last.
  std::string textChosenForRandomNPC;
  bool isRandomNPC = false;
  engine::UiEvent<> onTalk;
  /// Invoked when the conversation held with this townsperson lets it go.
  engine::UiEvent<> onConversationEnd;
  float baseSpeed = 1.5f;
  bool canViewCard = true;
  engine::SpritePtr defaultSprite;
  float voicePitch = 1;
  /// Set for townspeople with a portrait.
  engine::SpritePtr portraitSprite;
  /// The hero this townsperson stands for; `Any` for ordinary people.
  Character::CharacterName characterName = Character::CharacterName::Any;
  std::vector<DialogueGraphInstance> alternateDialogueGraphs;
  std::vector<std::shared_ptr<engine::DialogueGraph>> randomlySelectedDialogueGraphs;
  std::shared_ptr<engine::DialogueGraph> defaultDialogueGraph;
  /// The name of the structure template the townsperson lives in; empty for none.
  std::string homeStructureType;
  /// The building the townsperson lives in, if any.
  engine::Ref<engine::Transform> home;
  /// Wander radius around the home, and the home's catchment for destination spots.
  float radius = 5;
  std::string npcTypeName;
  /// The phases this townsperson may enter.
  std::vector<Phase> validPhases{Phase::Idle, Phase::Moving, Phase::LeaveBuilding, Phase::EnterBuilding, Phase::Talking,
                                 Phase::Waiting};
  Phase phase = Phase::Idle;
  engine::Ref<Overworld_FollowAStarPath> overworld_FollowAStarPath;
  /// The goal marker, the same object as the follower's.
  engine::Ref<engine::Transform> target;
  /// Placed at its home after a town load.
  bool canTeleport = false;
  /// The spot being walked to.
  engine::Ref<OVerworld_NPCDestination> currentDestination;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Overworld_NPC_CostumeSelector> overworld_NPC_CostumeSelector;
  engine::CoroutineHandle idleCoroutine;
  engine::Ref<Overworld_Interactable> interactable;
  /// Shown while the townsperson waits for the hero.
  engine::Ref<engine::GameObject> highlightCircle;
  engine::Ref<engine::GameObject> exclamationMark;
  engine::SpritePtr exclamationMarkConversation, exclamationMarkResearch;
  engine::Ref<engine::GameObject> townWreckSmashParticles;
  engine::CoroutineHandle faceTowardsRoutine;
  /// The exclamation mark's tint, applied by its fade-on-distance behaviour.
  engine::Color defaultColorForExclamation = engine::Color::white();
  /// Countdown before the interactable is enabled again.
  float timeToInteract = 0;
  /// The candidates of the last choice of a spot, the chosen one first; a failed path search
  /// falls back on the next.
  std::vector<engine::Ref<OVerworld_NPCDestination>> backupDestinations;
  /// Knocked away in a raid: it neither walks nor turns.
  bool isWrecked = false;
  bool isShowingCard = false;
  float timeToDisplayCard = 0;
  engine::Vector2 startMousePosition;
  /// The phase the townsperson starts in.
  Phase startingPhase = Phase::Idle;

  Overworld_NPC() { interactionRadius = 0.5f; }
  Overworld_NPC(const Overworld_NPC&) = default;
  ~Overworld_NPC() override { std::erase(npcs, this); }

  // ---- phases and walks ----
  /// Enters the phase when it is valid, else idles; the follower walks only while moving.
  void ChangePhase(Phase newPhase);
  void EndIdle();
  void StartIdle();
  /// Idles for `time` plus a draw in [−0.1, 0.3] seconds, then walks on.
  void IdleForTime(float time);
  void FindNewPath();
  void EndOfPath();
  /// Turns towards a point through the follower, at once or after `delay` seconds.
  void FaceTowards(engine::Vector3 position, float delay);
  void FindPathToTransform(engine::Transform* t);
  void WalkAway();
  void TeleportToIntroHome(engine::Transform* t);
  void StartEntranceSequence();
  void GetWrecked(int num);
  /// Sets the home to the first town structure whose display name is the home type's.
  void FindHome();
  void SetHome(engine::Transform* t) { home = t; }
  void SetNPCType(std::string type) { npcTypeName = std::move(type); }
  void SetCurrentDestination(OVerworld_NPCDestination* spot);
  /// A goal pulled inside the town's box (z kept).
  [[nodiscard]] static engine::Vector3 ClampGoal(engine::Vector3 goal);

  // ---- the hero and conversations ----
  void WaitForInteraction() override;
  void Interact() override;
  /// Lets the townsperson go after the hero chose it: its highlight hidden, its body movable
  /// again, and when it was the conversation's speaker its conversation-end event.
  void ReleaseNPC();
  static void ReleaseAllNPCs();
  void ShowShortText(const std::string& text);
  /// The graph of the first alternate entry whose conditions hold and that is not a played
  /// graph that cannot be replayed; none when no entry qualifies.
  [[nodiscard]] std::shared_ptr<engine::DialogueGraph> FindAlternateDialogueGraph() const;
  [[nodiscard]] bool HasForcedConversation() const;
  [[nodiscard]] bool HasSomethingToSay() const;
  void ConsiderExclmation();

  // ---- the info card ----
  void ShowCard();
  void ConsiderHideCard();
  void OnCursorHold() override;
  void OnCursorEnd() override { timeToDisplayCard = 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  /// The first alternate entry that holds, or none.
  [[nodiscard]] const DialogueGraphInstance* FirstQualifyingEntry() const;
  [[nodiscard]] bool IsValid(Phase p) const { return std::find(validPhases.begin(), validPhases.end(), p) != validPhases.end(); }
  /// In a building's doorway or at the map's edge: the hero is ignored.
  [[nodiscard]] bool Passing() const {
    return phase == Phase::LeaveBuilding || phase == Phase::EnterBuilding || phase == Phase::ExitOffMap;
  }
  /// Whether the avatar's interaction target is this townsperson or lies inside it.
  [[nodiscard]] bool ChosenByAvatar() const;
  void SetSpritesColour(engine::Color colour);
  /// Collider and follower on or off together, for the doorway sequences.
  void SetWalking(bool on);
  /// The look of a sequence: a hand-drawn state, or the costume's direction walking.
  void PlayLook(const char* state, int costumeDirection);
  engine::Coroutine IdleWait(float time);
  engine::Coroutine FaceTowardsLater(engine::Vector3 position, float delay);
  engine::Coroutine LeaveBuilding();
  engine::Coroutine EnterBuilding();
  engine::Coroutine ExitOffMap();
  engine::Coroutine WalkAwayThenVanish();
  engine::Coroutine FindHomeAfterLoad();
};
