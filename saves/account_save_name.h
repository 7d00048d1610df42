#pragma once
// The names of an account's own save files: a base name followed by the publisher account id
// (SDKRuntimeData::id). "_" separates the parts of a save name ("knwStoryModeMetaData" + id +
// "_" + slot + "_" + counter), so an id that held one could name a slot of another account; an
// id may hold only letters, digits and "-" (or nothing, before any login).
#include <optional>
#include <string>
#include <string_view>

[[nodiscard]] bool IsValidAccountId(std::string_view id) noexcept;

/// `base` + the account id; nothing, and an engine error, for an id that no save name may hold.
[[nodiscard]] std::optional<std::string> AccountSaveName(std::string_view base);
