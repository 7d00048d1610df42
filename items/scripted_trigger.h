#pragma once
// ScriptedTrigger: makes an item's `whenScripted` behaviours fire on an authored condition.
// Items collect the ones on their object when they start.
#include "platform/core/component.h"

class ScriptedTrigger : public engine::Cloneable<ScriptedTrigger> {};
