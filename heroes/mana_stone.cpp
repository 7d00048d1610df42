#include "heroes/mana_stone.h"

#include <algorithm>

void ManaStone::ChangeMana(int num) { currentPower = std::clamp(currentPower + num, 0, std::max(0, maxPower)); }
