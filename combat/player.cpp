// Player: the one live player.
#include "combat/player.h"

Player* Player::main = nullptr;

Player::~Player() {
  if (main == this) main = nullptr;
}

void Player::Awake() { main = this; }

void Player::OnDestroy() {
  if (main == this) main = nullptr;
}
