/*
 * Builds an account's save name by checking each character of the publisher id before appending
 * it: an empty id passes and yields the bare base name, while one like "a_1" is logged and yields
 * nothing.
 */
#include "saves/account_save_name.h"

#include <algorithm>

#include "platform/core/log.h"
#include "publisher/sdk_runtime_data.h"

bool IsValidAccountId(std::string_view id) noexcept {
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

std::optional<std::string> AccountSaveName(std::string_view base) {
  const std::string& id = SDKRuntimeData::id;
  if (!IsValidAccountId(id)) {
    engine::Debug::LogError("The account id \"" + id + "\" may hold only letters, digits and \"-\"; nothing of " +
                            std::string(base) + " is saved or read under it");
    return std::nullopt;
  }
  return std::string(base) + id;
}
