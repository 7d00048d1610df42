#pragma once
// ItemPouchMaster: marks the object that opens a pouch's window. Its behaviour comes with the run.
#include "platform/core/component.h"

class ItemPouchMaster : public engine::Cloneable<ItemPouchMaster> {};
