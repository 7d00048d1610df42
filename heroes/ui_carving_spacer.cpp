#include "heroes/ui_carving_spacer.h"

#include "platform/core/object_registry.h"

void UICarvingSpacer::Remove() { engine::Destroy(&gameObject()); }
