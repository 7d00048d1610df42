#pragma once
// RaidManager: sets up the raid on the town. So far the switch the town manager turns on when a
// raid is due; the raid's objects come with the raid.
#include "platform/core/component.h"

class RaidManager : public engine::Cloneable<RaidManager> {};
