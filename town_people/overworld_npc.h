#pragma once
// Overworld_NPC: a townsperson. So far its pictures, the list of live townspeople, its phase and
// what conversations read of it: which graph it would play next, its voice, and its turn towards
// a point; walking, wandering and talking come with the town people.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_event.h"
#include "saves/meta_progress_records.h"

namespace engine {
class DialogueGraph;
}
class OVerworld_NPCDestination;
class Overworld_FollowAStarPath;

class Overworld_NPC : public engine::Cloneable<Overworld_NPC> {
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

  static inline std::vector<Overworld_NPC*> npcs;

  /// The graph that the last conversation chose.
  std::shared_ptr<engine::DialogueGraph> lastPlayedDialogueGraph;
  /// Invoked when the conversation held with this townsperson lets it go.
  engine::UiEvent<> onConversationEnd;
  /// For a randomly dressed townsperson: the key of the line it spoke last.
  std::string textChosenForRandomNPC;
  bool isRandomNPC = false;
  bool canViewCard = true;
  engine::SpritePtr defaultSprite;
  float voicePitch = 1;
  /// Set for townspeople with a portrait.
  engine::SpritePtr portraitSprite;
  std::vector<DialogueGraphInstance> alternateDialogueGraphs;
  std::shared_ptr<engine::DialogueGraph> defaultDialogueGraph;
  /// The phases this townsperson may enter.
  std::vector<Phase> validPhases{Phase::Idle, Phase::Moving, Phase::LeaveBuilding, Phase::EnterBuilding, Phase::Talking,
                                 Phase::Waiting};
  Phase phase = Phase::Idle;
  /// The building the townsperson lives in, if any.
  engine::Ref<engine::Transform> home;
  /// The spot being walked to.
  engine::Ref<OVerworld_NPCDestination> currentDestination;
  /// The candidates of the last choice of a spot, the chosen one first; a failed path search
  /// falls back on the next.
  std::vector<engine::Ref<OVerworld_NPCDestination>> backupDestinations;
  /// Knocked away in a raid: it neither walks nor turns.
  bool isWrecked = false;
  engine::Ref<Overworld_FollowAStarPath> overworld_FollowAStarPath;
  /// Shown while the townsperson waits for the hero.
  engine::Ref<engine::GameObject> highlightCircle;
  engine::CoroutineHandle faceTowardsRoutine;
  /// The display name of the structure the person lives in.
  std::string homeType;

  Overworld_NPC() = default;
  Overworld_NPC(const Overworld_NPC&) = default;
  ~Overworld_NPC() override { std::erase(npcs, this); }

  /// The graph of the first alternate entry whose conditions hold and that is not a played
  /// graph that cannot be replayed; none when no entry qualifies.
  [[nodiscard]] std::shared_ptr<engine::DialogueGraph> FindAlternateDialogueGraph() const;
  /// Enters the phase when it is valid, else idles; the follower walks only while moving.
  void ChangePhase(Phase newPhase);
  /// Turns towards a point through the follower, at once or after `delay` seconds.
  void FaceTowards(engine::Vector3 position, float delay);
  /// Lets the townsperson go after the hero chose it: its highlight hidden, its body movable
  /// again, and when it was the conversation's speaker its conversation-end event.
  void ReleaseNPC();
  static void ReleaseAllNPCs();
  /// Sets the home to the first town structure whose display name is the home type's.
  void FindHome();

 protected:
  void Awake() override {
    if (std::find(npcs.begin(), npcs.end(), this) == npcs.end()) npcs.push_back(this);
  }

 private:
  engine::Coroutine FaceTowardsLater(engine::Vector3 position, float delay);
};
