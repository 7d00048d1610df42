#include "town_people/overworld_dadod.h"

#include "town/overworld_manager.h"

bool Overworld_Dadod::IsFreeToMove() const { return Overworld_Manager::IsFreeToMove() && !isLocked; }
