#pragma once
// CostumeNumber: marks an object as a costume's figure; it carries nothing else.
#include "platform/core/component.h"

class CostumeNumber : public engine::Cloneable<CostumeNumber> {};
