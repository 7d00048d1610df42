#pragma once
// What the four mini-games of the event dialogs (the wheel, the dice board, card pairs and the
// drop board) share: their sounds, their prize icons, paying a prize and leaving the dialog.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "run/item_spawner.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class Item2;

namespace MiniGame {

using Prizes = std::vector<engine::Ref<Item2>>;

void PlaySFX(const std::string& name);
[[nodiscard]] bool IsCurse(const Item2& item);
/// "miniGameBad" for a curse, "miniGameGood" for anything else.
void PlayPrizeSound(const Item2& item);
/// Appends the drawn templates to the prizes.
void Append(Prizes& prizes, const ItemSpawner::Items& drawn);
/// Shows prize i on the i-th item icon under `root`, for as many as there are both.
void ShowPrizes(engine::GameObject& root, const Prizes& prizes);
/// A prize created in the world: it may be clicked and taken, and glides into view beside the
/// backpack, with the prize's sound.
void SendToPlayer(engine::GameObject& item);
/// Closing the dialog: the run screen is no longer covered, the box plays "Out" and the
/// backpack takes presses again.
void Close(engine::Animator* eventBoxAnimator);

}  // namespace MiniGame
