#pragma once
// RandomEventMaster: the window of a dungeon event in progress. So far what the backpack needs:
// an event that accepts the item offered to it takes every such window away.
#include "platform/core/component.h"

class RandomEventMaster : public engine::Cloneable<RandomEventMaster> {};
