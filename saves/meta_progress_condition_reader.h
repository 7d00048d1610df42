#pragma once
// Meta-progress conditions as authored records write them: {"type": "Integer", "marker":
// "runsWon", "greaterThanOrEqualToValue": 3}; the fields left out keep their defaults.
#include "platform/json/json.h"
#include "saves/meta_progress_records.h"

/// One authored condition; throws (naming the field) on an unknown key or a bad value.
[[nodiscard]] MetaProgressRecords::MetaProgressCondition ReadMetaProgressCondition(const engine::OrderedJson& json);
