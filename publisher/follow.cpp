/*
 * Moves the object from either Update or LateUpdate, as doLateUpdate chooses, while Update alone
 * runs the timed search for a lost target.
 */
#include "publisher/follow.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {
constexpr float kSearchInterval = 1.0f;
}  // namespace

bool Follow::TargetActive() const { return follow && follow->gameObject().activeInHierarchy(); }

// The offset leaves z alone: target (1, 2, 5) with offset (3, 4) gives (4, 6, 5).
void Follow::MoveToTarget() { transform().SetPosition(follow->position() + engine::Vector3{offset.x, offset.y, 0}); }

void Follow::FindFollowFromTag() {
  if (backupTag.empty()) return;
  if (engine::GameObject* found = engine::GameObject::FindWithTag(backupTag)) follow = &found->transform();
}

void Follow::Start() {
  if (!TargetActive()) FindFollowFromTag();
}

void Follow::Update() {
  if (TargetActive()) {
    if (!doLateUpdate) MoveToTarget();
    return;
  }
  time += engine::Time::deltaTime();
  if (time >= kSearchInterval) {
    // The excess is dropped: frames of 0.4 s search at 1.2 s, then count from 0.
    time = 0;
    FindFollowFromTag();
  }
}

void Follow::LateUpdate() {
  if (doLateUpdate && TargetActive()) MoveToTarget();
}
