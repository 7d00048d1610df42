#pragma once
// DungeonRoom: one room of the floor map. Its object (or a child) carries the collider the
// cursor hits; the pad cursor steps from room to room.
#include "core/custom_input_handler.h"

class DungeonRoom : public engine::Cloneable<DungeonRoom, CustomInputHandler> {};
