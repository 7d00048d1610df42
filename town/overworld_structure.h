#pragma once
// Overworld_Structure: a building placed in the town. Its cells live in the shared cell index;
// the town's own rules for structures come with the town.
#include "platform/core/component.h"

class Overworld_Structure : public engine::Cloneable<Overworld_Structure> {};
