#pragma once
// GridBlock: a level-up block of squares the player places to grow the bag. Its placement rules
// come with the level-up; the squares only need to know they belong to one.
#include "core/custom_input_handler.h"

class GridBlock : public engine::Cloneable<GridBlock, CustomInputHandler> {};
