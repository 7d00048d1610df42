// Overworld_NPC: phases, walks, conversations, the info card and the per-frame step.
#include "town_people/overworld_npc.h"

#include <cmath>
#include <numbers>

#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc_costume_selector.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_manager.h"
#include "town_people/random_points.h"

using engine::Vector2;
using engine::Vector3;
using Marker = MetaProgressSaveManager::Marker;

namespace {

Overworld_ConversationManager* Conversations() { return Overworld_ConversationManager::main; }

// Graphs are matched by name, so two that share a name count as the same conversation. Without a
// save manager nothing counts as played.
bool Played(const engine::DialogueGraph& graph) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  return meta && std::find(meta->dialoguesPerformed.begin(), meta->dialoguesPerformed.end(), graph.name()) !=
                     meta->dialoguesPerformed.end();
}

}  // namespace

// ---- lifecycle ----

void Overworld_NPC::OnEnable() {
  // A second enable must not list the townsperson twice, or ReleaseAllNPCs would release it twice.
  if (std::find(npcs.begin(), npcs.end(), this) == npcs.end()) npcs.push_back(this);
  if (OVerworld_NPCManager::main) OVerworld_NPCManager::UseNPCTicket(gameObject().name, 1);
}

void Overworld_NPC::OnDisable() {
  std::erase(npcs, this);
  // Leaving the town keeps the tickets as they stand; a town loaded over itself hands them back.
  const SceneLoader* loader = SceneLoader::main;
  const bool leavingTown = loader && loader->IsLoading() && loader->GetSceneNameToLoad() != "Overworld";
  // A plain disable with no scene load running also hands the ticket back, which balances the one
  // taken in OnEnable under the same name.
  if (OVerworld_NPCManager::main && !leavingTown) OVerworld_NPCManager::UseNPCTicket(gameObject().name, -1);
}

void Overworld_NPC::Start() {
  if (target) {
    const Vector3 scatter = RandomPoints::InsideUnitSphere() * 10;
    target->SetPosition(transform().position() + scatter);
    // A goal parented to the townsperson would move along with it; as a sibling it stays put while
    // the townsperson walks.
    target->SetParent(transform().parent());
  }
  if (!randomlySelectedDialogueGraphs.empty()) {
    // A random pick replaces whatever default graph was set, and later conversations fall back on
    // this one.
    defaultDialogueGraph = randomlySelectedDialogueGraphs[size_t(engine::Random::Range(0, int(randomlySelectedDialogueGraphs.size())))];
  }
  if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>(true)) defaultSprite = sprite->sprite;
  if (highlightCircle) highlightCircle->SetActive(false);
  if (!interactable) interactable = GetComponentInChildren<Overworld_Interactable>(true);
  if (interactable) {
    // Off until the countdown in Update lets it on. timeToInteract is 0 by default, so the first
    // frame without a conversation already enables it.
    interactable->SetEnabled(false);
    // The pad's actions left without an event walk the hero up to this townsperson.
    for (auto& action : interactable->interactable_Actions) {
      if (action.keyEvent) continue;
      action.keyEvent.emplace();
      action.keyEvent->AddListener([this] {
        if (Overworld_Dadod::main) Overworld_Dadod::main->MoveToAndInteractWithNPC(*this);
      });
    }
  }
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (!overworld_NPC_CostumeSelector) overworld_NPC_CostumeSelector = GetComponentInChildren<Overworld_NPC_CostumeSelector>(true);
  isRandomNPC = overworld_NPC_CostumeSelector != nullptr;
  if (!overworld_FollowAStarPath) overworld_FollowAStarPath = GetComponent<Overworld_FollowAStarPath>();
  // The authored phase is the one it starts in: one leaving a building is busy until it is out.
  phase = startingPhase;
  switch (startingPhase) {
    case Phase::Idle:
      // A point far below the map makes it face down wherever it stands in the town.
      FaceTowards({0, -999, 0}, 0);
      ChangePhase(Phase::Idle);
      break;
    case Phase::Moving:
      if (overworld_FollowAStarPath) overworld_FollowAStarPath->UpdatePath();
      break;
    case Phase::LeaveBuilding:
      StartEntranceSequence();
      break;
    default:
      break;
  }
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const bool heroOfLastRun = meta && characterName == meta->lastRun.character;
  // A named hero who went on the last run gets no home looked up here; people named Any always do,
  // provided they have a home type.
  if (!homeStructureType.empty() && (characterName == Character::CharacterName::Any || !heroOfLastRun)) {
    StartCoroutine(FindHomeAfterLoad());
  }
  ConsiderExclmation();
  // Remembers the follower's own speed, because FindPathToTransform raises it and FindNewPath puts
  // this value back.
  if (overworld_FollowAStarPath) baseSpeed = overworld_FollowAStarPath->speed;
}

// Each frame handles the card, then the pad's interactable, then the phase. Waiting, Talking, Idle
// and Moving can each pass on to another phase here; the doorway and map-edge phases have no step,
// so nothing in this switch cuts them short.
void Overworld_NPC::Update() {
  const float dt = engine::Time::deltaTime();
  // The hold time is above zero while the pointer rests here and OnCursorEnd clears it, so the
  // card can only close after the pointer has left.
  if (timeToDisplayCard <= 0) ConsiderHideCard();
  Overworld_ConversationManager* talk = Conversations();
  const bool showing = talk && talk->ShowingConversation();
  const bool walkingTown = Overworld_Manager::main && Overworld_Manager::main->IsState(Overworld_Manager::State::MOVING);
  // A bubble shown while the town is in MOVING does not block the pad. Any other conversation
  // holds the countdown at 0.75, so the interactable comes back about 0.75 seconds after it
  // closes.
  if (!showing || walkingTown) {
    timeToInteract -= dt;
    if (timeToInteract <= 0 && interactable) interactable->SetEnabled(true);
  } else {
    timeToInteract = 0.75f;
    if (interactable) interactable->SetEnabled(false);
  }
  switch (phase) {
    case Phase::Waiting:
      // The hero has turned to something else. With the extra draw inside IdleForTime the pause
      // lasts between 2.7 and 3.5 seconds.
      if (!ChosenByAvatar()) IdleForTime(3 + engine::Random::Range(-0.2f, 0.2f));
      break;
    case Phase::Talking: {
      const bool popUp = SingleUI::IsViewingPopUp();
      const bool otherSpeaker = !talk || talk->currentNPCSpeaker.get() != this;
      // The talk is over when nothing is on screen, or when what is on screen belongs to another
      // speaker. A pop-up opened while this townsperson is still the current speaker does not end
      // it.
      if (((showing || popUp) && otherSpeaker) || (!showing && !popUp)) {
        ReleaseNPC();
        IdleForTime(2);
        ConsiderExclmation();
      }
      break;
    }
    case Phase::Idle: {
      const Overworld_Dadod* avatar = Overworld_Dadod::main;
      const bool targeted = avatar && avatar->GetTargetForInteraction() == &transform();
      // A held idle timer, or the hero heading here, keeps it standing. A townsperson without
      // Moving among its valid phases never sets off from here.
      if (!idleCoroutine && !targeted && IsValid(Phase::Moving)) FindNewPath();
      break;
    }
    case Phase::Moving:
      if (overworld_FollowAStarPath && overworld_FollowAStarPath->reachedDestination) EndOfPath();
      break;
    default:
      break;
  }
}

// ---- phases and walks ----

void Overworld_NPC::ChangePhase(Phase newPhase) {
  // A phase missing from validPhases turns into Idle, with the follower off. With the default
  // list, for example, a request for ExitOffMap leaves the townsperson idle, which is why
  // EndOfPath checks validity before it starts a sequence.
  const bool valid = IsValid(newPhase);
  phase = valid ? newPhase : Phase::Idle;
  const bool walking = valid && newPhase == Phase::Moving;
  if (walking) EndIdle();
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetEnabled(walking);
}

void Overworld_NPC::EndIdle() {
  StopCoroutine(idleCoroutine);
  idleCoroutine = {};
}

// ChangePhase cancels the idle timer only when walking starts, so it is cancelled here first.
// Otherwise a second IdleForTime would leave the old timer running beside the new one.
void Overworld_NPC::StartIdle() {
  EndIdle();
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->IdleAnimation();
  ChangePhase(Phase::Idle);
}

void Overworld_NPC::IdleForTime(float time) {
  StartIdle();
  // The handle must be kept: Update reads an empty one in the Idle phase as leave to walk on.
  idleCoroutine = StartCoroutine(IdleWait(time + engine::Random::Range(-0.1f, 0.3f)));
}

// For example, (45, -30, 2) becomes (39, -25, 2).
Vector3 Overworld_NPC::ClampGoal(Vector3 goal) {
  return {std::clamp(goal.x, kGoalLeft, kGoalRight), std::clamp(goal.y, kGoalBottom, kGoalTop), goal.z};
}

void Overworld_NPC::FindNewPath() {
  if (isWrecked) return;
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->speed = baseSpeed;
  ChangePhase(Phase::Moving);
  std::vector<engine::Ref<OVerworld_NPCDestination>> candidates;
  // About one walk in four heads for a spot; the others stroll near home.
  if (engine::Random::Range(0, 100) > 75) {
    for (OVerworld_NPCDestination* spot : OVerworld_NPCDestination::allDestinations) {
      // Without a home every spot counts as near enough.
      if (home && Vector3::Distance(spot->transform().position(), home->position()) >= radius) continue;
      // Leaving out the current spot keeps the townsperson from choosing the same one twice in a
      // row.
      if (!IsValid(spot->actionHere) || spot == currentDestination.get()) continue;
      candidates.emplace_back(spot);
    }
  }
  Vector3 goal;
  if (!candidates.empty()) {
    const size_t chosen = size_t(engine::Random::Range(0, int(candidates.size())));
    // Moves the chosen spot to the front and keeps the order of the rest: with A, B, C, D and
    // index 2 the list becomes C, A, B, D. The fallback order in backupDestinations relies on the
    // chosen one being first.
    std::rotate(candidates.begin(), candidates.begin() + std::ptrdiff_t(chosen), candidates.begin() + std::ptrdiff_t(chosen) + 1);
    currentDestination = candidates.front();
    backupDestinations = candidates;
    const Vector2 offset = RandomPoints::InsideUnitCircle() * currentDestination->radius;
    const Vector3 at = currentDestination->transform().position();
    goal = {at.x + offset.x, at.y + offset.y, 0};
  } else {
    // On a stroll currentDestination keeps the earlier spot, so EndOfPath has to test the distance
    // before it acts on that spot.
    const Vector3 at = home ? home->position() : transform().position();
    const Vector2 offset = RandomPoints::InsideUnitCircle() * radius;
    goal = {at.x + offset.x, at.y + offset.y, 0};
  }
  // The marker has to move before UpdatePath, since the follower's goal is this same object. A
  // home at x 38 with radius 5 could give 43, which the clamp pulls back to 39.
  if (target) target->SetPosition(ClampGoal(goal));
  if (overworld_FollowAStarPath) {
    overworld_FollowAStarPath->SetEnabled(true);
    overworld_FollowAStarPath->UpdatePath();
  }
}

void Overworld_NPC::EndOfPath() {
  if (OVerworld_NPCDestination* spot = currentDestination.get(); spot && spot->actionHere != Phase::Moving) {
    const Vector3 centre = spot->transform().position();
    const Vector3 at = transform().position();
    const Vector2 away{at.x - centre.x, at.y - centre.y};
    // The goal was drawn inside the spot's radius, and 0.15 allows for stopping slightly short.
    // With radius 1, an end 1.1 from the centre counts as arrived and one 1.2 away just idles.
    if (away.magnitude() <= spot->radius + 0.15f) {
      switch (spot->actionHere) {
        case Phase::EnterBuilding:
          if (!IsValid(Phase::EnterBuilding)) return;
          {
            // Standing right on the centre gives no direction to normalise, so down is used. The
            // townsperson then goes on a ring 0.25 inside the radius: centre (10, 5), radius 1 and
            // an arrival at (10.6, 5) give (10.75, 5).
            const Vector2 direction = away.magnitude() > 1e-5f ? away.normalized() : Vector2{0, -1};
            const Vector2 placed = Vector2{centre.x, centre.y} + direction * (spot->radius - 0.25f);
            transform().SetPosition({placed.x, placed.y, at.z});
          }
          ChangePhase(Phase::EnterBuilding);
          StartCoroutine(EnterBuilding());
          return;
        case Phase::ExitOffMap:
          if (!IsValid(Phase::ExitOffMap)) return;
          ChangePhase(Phase::ExitOffMap);
          StartCoroutine(ExitOffMap());
          return;
        case Phase::Idle:
          if (engine::Transform* parent = spot->transform().parent()) FaceTowards(parent->position(), 0);
          IdleForTime(5);
          return;
        default:
          return;
      }
    }
  }
  // Reached by strolls, by spots whose action is Moving and by walks that ended away from their
  // spot. With the draw in IdleForTime the pause is 3.9 to 10.3 seconds.
  IdleForTime(4 + engine::Random::Range(0.0f, 6.0f));
}

void Overworld_NPC::FaceTowards(Vector3 position, float delay) {
  if (delay == 0) {
    if (overworld_FollowAStarPath) overworld_FollowAStarPath->FaceTowards(position);
    return;
  }
  // Only one delayed turn is pending at a time; a new one replaces it.
  StopCoroutine(faceTowardsRoutine);
  faceTowardsRoutine = StartCoroutine(FaceTowardsLater(position, delay));
}

void Overworld_NPC::SetCurrentDestination(OVerworld_NPCDestination* spot) { currentDestination = spot; }

// Sends the townsperson to a given place at a brisker speed, which lasts until FindNewPath
// restores baseSpeed. It is released first, so a conversation it was leading ends before it sets
// off. If the place is a destination spot it becomes the current one, and EndOfPath can then carry
// out its action.
void Overworld_NPC::FindPathToTransform(engine::Transform* t) {
  if (!t) return;
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->speed = 3.5f;
  ReleaseNPC();
  if (auto* spot = t->gameObject().GetComponent<OVerworld_NPCDestination>()) currentDestination = spot;
  if (target) target->SetPosition(ClampGoal(t->position()));
  ChangePhase(Phase::Moving);
  if (overworld_FollowAStarPath) {
    overworld_FollowAStarPath->SetEnabled(true);
    overworld_FollowAStarPath->UpdatePath();
  }
}

void Overworld_NPC::WalkAway() {
  // This goal lies left of kGoalLeft and goes straight to the follower, because ClampGoal would
  // hold it at -20.5, inside the town.
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetNewPath({-26, 0}, 0);
  StartCoroutine(WalkAwayThenVanish());
}

void Overworld_NPC::TeleportToIntroHome(engine::Transform* t) {
  // A townsperson who already has a home is left where it is.
  if (home) return;
  if (!t) {
    engine::GameObject* intro = engine::GameObject::FindWithTag("IntroHome");
    if (!intro) return;
    t = &intro->transform();
  }
  // The scatter of up to 2 units keeps several townspeople sent to one place from landing on the
  // same point.
  transform().SetPosition(t->position() + RandomPoints::InsideUnitSphere() * 2);
}

void Overworld_NPC::GetWrecked(int num) {
  if (isWrecked) return;
  // Set before anything else, so a repeated call does nothing. From here on FindNewPath refuses to
  // walk and Interact no longer turns the townsperson.
  isWrecked = true;
  if (auto* body = GetComponent<engine::Rigidbody2D>(); body && Overworld_Dadod::main) {
    const Vector3 from = Overworld_Dadod::main->transform().position();
    const Vector3 at = transform().position();
    Vector2 away{at.x - from.x, at.y - from.y};
    // When both stand on the same point there is no direction, and the zero vector leaves the body
    // at rest instead of dividing by zero.
    away = away.magnitude() > 1e-5f ? away.normalized() : Vector2{};
    body->velocity = away * 20;
  }
  if (SoundManager::main) SoundManager::main->PlaySFX("enemy_die");
  if (townWreckSmashParticles) {
    engine::GameObject* burst = engine::Instantiate(*townWreckSmashParticles, transform().position(), 0, nullptr);
    burst->SetActive(true);
    engine::Destroy(burst, 2);
  }
  static constexpr Marker kGuards[] = {Marker::defeatedKingsGuardDuringRaid1, Marker::defeatedKingsGuardDuringRaid2,
                                       Marker::defeatedKingsGuardDuringRaid3, Marker::defeatedKingsGuardDuringRaid4,
                                       Marker::defeatedKingsGuardDuringRaid5};
  // The number counts from zero: 0 records the marker ending in Raid1 and 4 the one ending in
  // Raid5. Any other number still wrecks the townsperson but records nothing.
  if (num >= 0 && num < 5 && MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddMetaProgressMarker(kGuards[num]);
  if (animator) animator->Play("GetWrecked");
}

void Overworld_NPC::FindHome() {
  if (homeStructureType.empty()) return;
  const std::string wanted = Item2::GetDisplayName(homeStructureType);
  // When no structure matches, the home keeps the value it had.
  for (Overworld_Structure* structure : Overworld_Structure::structures) {
    if (structure->DisplayName() == wanted) {
      home = &structure->transform();
      return;
    }
  }
}

// ---- the hero and conversations ----

bool Overworld_NPC::ChosenByAvatar() const {
  const Overworld_Dadod* avatar = Overworld_Dadod::main;
  const engine::Transform* chosen = avatar ? avatar->GetTargetForInteraction() : nullptr;
  return chosen && (chosen == &transform() || chosen->IsChildOf(transform()));
}

void Overworld_NPC::WaitForInteraction() {
  if (Passing()) return;
  // StartIdle drops the idle timer and stops the walk; the Idle phase it sets gives way to Waiting
  // on the next step. A leftover timer could otherwise run on while the hero approaches.
  StartIdle();
  ChangePhase(Phase::Waiting);
  if (highlightCircle) highlightCircle->SetActive(true);
  // Heavy while the hero walks up, so that the hero cannot push it away.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->mass = 1000;
  if (Overworld_Dadod::main) FaceTowards(Overworld_Dadod::main->transform().position(), 0);
}

void Overworld_NPC::Interact() {
  if (Passing()) return;
  Overworld_InteractiveObject::Interact();
  onTalk.Invoke();
  // Chosen before the graph is marked as played below; marked first, an entry that cannot be
  // replayed would rule itself out.
  std::shared_ptr<engine::DialogueGraph> graph = FindAlternateDialogueGraph();
  if (!graph) graph = defaultDialogueGraph;
  lastPlayedDialogueGraph = graph;
  Overworld_ConversationManager* talk = Conversations();
  // A randomly dressed townsperson's line wins over any graph, and the graph is then neither shown
  // nor marked as played.
  if (isRandomNPC && !textChosenForRandomNPC.empty()) {
    StopAllCoroutines();
    idleCoroutine = {};
    ChangePhase(Phase::Talking);
    if (talk) talk->ShowConversation(textChosenForRandomNPC, &transform());
  } else if (graph) {
    if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main; meta && !Played(*graph)) {
      meta->dialoguesPerformed.push_back(graph->name());
    }
    StopAllCoroutines();
    // Cleared by hand along with the coroutines, because the Idle step in Update takes a held
    // handle for a running timer and would not walk on.
    idleCoroutine = {};
    ChangePhase(Phase::Talking);
    if (talk) talk->ShowConversation(graph, &transform());
  }
  if (Overworld_Dadod* avatar = Overworld_Dadod::main) {
    if (!isWrecked) FaceTowards(avatar->transform().position(), 0);
    if (avatar->overworld_FollowAStarPath) avatar->overworld_FollowAStarPath->FaceTowards(transform().position());
  }
  if (exclamationMark) exclamationMark->SetActive(false);
}

void Overworld_NPC::ReleaseAllNPCs() {
  // Loops over a copy, since a listener to the conversation's end may disable a townsperson, and
  // OnDisable erases it from npcs.
  for (Overworld_NPC* npc : std::vector<Overworld_NPC*>(npcs)) {
    if (npc->IsAlive()) npc->ReleaseNPC();
  }
}

// The phase is left alone, so the caller decides what comes next. Mass 1 undoes the 1000 set in
// WaitForInteraction.
void Overworld_NPC::ReleaseNPC() {
  if (highlightCircle) highlightCircle->SetActive(false);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->mass = 1;
  Overworld_ConversationManager* talk = Conversations();
  if (talk && talk->currentNPCSpeaker.get() == this) {
    // Listeners run before the forced dialogues are weighed, so whatever they change already
    // counts.
    onConversationEnd.Invoke();
    if (Overworld_Dadod::main) Overworld_Dadod::main->ConsiderForcedDialogues();
  }
}

void Overworld_NPC::ShowShortText(const std::string& text) {
  // In MOVING, Update leaves the pad's interactable available while the bubble is up.
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::MOVING);
  ChangePhase(Phase::Idle);
  IdleForTime(3);
  Overworld_ConversationManager* talk = Conversations();
  if (!talk) return;
  // The bubble opens beside this townsperson: after a conversation the big panel, hidden, is
  // still the current one, and a text typed into it would never be seen.
  talk->currentSpeaker = &transform();
  talk->currentNPCSpeaker = this;
  talk->ShowLittlePanel();
  talk->ShowConversationSmall(text, &transform());
}

const Overworld_NPC::DialogueGraphInstance* Overworld_NPC::FirstQualifyingEntry() const {
  // List order is priority: a replayable entry whose conditions hold hides those after it, while a
  // played one that cannot be replayed gives way to the next. The returned pointer is into the
  // list and must not outlive a change to it.
  for (const auto& entry : alternateDialogueGraphs) {
    if (!entry.graph || !MetaProgressSaveManager::ConditionsMet(entry.conditions)) continue;
    if (entry.cannotBeReplayed && Played(*entry.graph)) continue;
    return &entry;
  }
  return nullptr;
}

std::shared_ptr<engine::DialogueGraph> Overworld_NPC::FindAlternateDialogueGraph() const {
  const DialogueGraphInstance* entry = FirstQualifyingEntry();
  return entry ? entry->graph : nullptr;
}

bool Overworld_NPC::HasForcedConversation() const {
  const DialogueGraphInstance* entry = FirstQualifyingEntry();
  return entry && entry->forcedConversation;
}

bool Overworld_NPC::HasSomethingToSay() const { return FindAlternateDialogueGraph() != nullptr; }

void Overworld_NPC::ConsiderExclmation() {
  if (!exclamationMark) return;
  // Only alternate graphs raise the mark; a default graph alone leaves it hidden.
  const std::shared_ptr<engine::DialogueGraph> graph = FindAlternateDialogueGraph();
  if (!graph) {
    exclamationMark->SetActive(false);
    return;
  }
  exclamationMark->SetActive(true);
  if (auto* mark = exclamationMark->GetComponent<engine::SpriteRenderer>()) {
    mark->sprite = exclamationMarkConversation;
    // A conversation heard before is greyed: there is something, but nothing new.
    defaultColorForExclamation = Played(*graph) ? engine::Color{0.4f, 0.4f, 0.4f, 0.6f} : engine::Color::white();
    mark->color = defaultColorForExclamation;
  }
}

// ---- the info card ----

void Overworld_NPC::ShowCard() {
  if (!canViewCard || (DigitalCursor::main && DigitalCursor::main->OverUI())) return;
  isShowingCard = true;
  if (Overworld_CardManager::main) Overworld_CardManager::main->DisplayCard(*this);
}

void Overworld_NPC::ConsiderHideCard() {
  if (!isShowingCard || !DigitalCursor::main) return;
  const Vector3 cursor = DigitalCursor::main->transform().position();
  // The distance runs from where the pointer was when the card opened, because OnCursorHold stops
  // updating that point while the card shows.
  if (Vector2::Distance({cursor.x, cursor.y}, startMousePosition) <= kCardLeaveDistance) return;
  isShowingCard = false;
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
}

void Overworld_NPC::OnCursorHold() {
  if (!Overworld_Manager::IsFreeToMove() || isShowingCard) return;
  // Time adds up over held frames until OnCursorEnd resets it. At 0.03 seconds a frame the fourth
  // call reaches 0.12 and passes the 0.1 delay. If ShowCard declines, for instance because the
  // cursor is over the UI, the next held frame tries again.
  timeToDisplayCard += engine::Time::deltaTime();
  if (DigitalCursor::main) {
    const Vector3 cursor = DigitalCursor::main->transform().position();
    startMousePosition = {cursor.x, cursor.y};
  }
  if (timeToDisplayCard > kCardDelay) ShowCard();
}
