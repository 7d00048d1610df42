// Player: the one live player.
#include "combat/player.h"

#include "items/item2.h"

Player* Player::main = nullptr;

Player::~Player() {
  if (main == this) main = nullptr;
}

void Player::Awake() { main = this; }

void Player::OnDestroy() {
  if (main == this) main = nullptr;
}

void Player::ChangeAP(int amount) {
  AP += amount;
  Item2::SetAllItemColors();
}
