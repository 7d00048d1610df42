#pragma once
// SellingTile: a town ground tile offered in the build menu; its object's name names it and its
// child sprite shows it. The tile's trade comes with the town.
#include "platform/core/component.h"

class SellingTile : public engine::Cloneable<SellingTile> {};
