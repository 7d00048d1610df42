#pragma once
// DirtyWordComponent: the shell's sensitive-word filter, one of its core components. So far its
// place in the shell; the word list and its check come with the filter.
#include "publisher/component_base.h"

class DirtyWordComponent : public engine::Cloneable<DirtyWordComponent, ComponentBase> {};
