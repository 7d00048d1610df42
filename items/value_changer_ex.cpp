#include "items/value_changer_ex.h"

// The counts and their binding come with the extended value changers; until then a changer
// leaves its field at the authored value.
void ValueChangerEx::ChangeValue() {}
