// RunType: the run property record's copy.
#include "run/run_type.h"

void RunType::RunProperty::Clone(const RunProperty& clone) {
  type = clone.type;
  value = clone.value;
  itemTypes = clone.itemTypes;
  assignedPrefabs = clone.assignedPrefabs;
}
