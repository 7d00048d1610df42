#pragma once
// SpecialItemCleansingFlame: the cleansing flame's script. The backpack tests for its presence:
// while the flame is carried, the highlights of other items stay up under its movement squares.
// Its own behaviour comes with the special items.
#include "heroes/special_item.h"

class SpecialItemCleansingFlame : public engine::Cloneable<SpecialItemCleansingFlame, SpecialItem> {};
