#include "items/value_changer.h"

// The counts and their binding come with the value changers; until then a changer leaves its
// field at the authored value.
void ValueChanger::ChangeValue() {}
