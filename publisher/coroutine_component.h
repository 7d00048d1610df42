#pragma once
// CoroutineComponent: a shell component timed sequences can be started on.
#include "publisher/component_base.h"

class CoroutineComponent : public engine::Cloneable<CoroutineComponent, ComponentBase> {};
