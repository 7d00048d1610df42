/*
 * Wraps failures of a reading step under its section's message and supplies fallbacks for absent
 * name lists.
 */
#pragma once
// The templates of mod_item_file.h.
#include "mods/mod_utils.h"

template <class Read>
void mod_item::Section(const std::string& message, Read&& read) {
  try {
    read();
  } catch (const std::exception&) {
    // Keeps the original error as the cause; exceptions not derived from std::exception pass
    // through.
    throw ModUtils::SyntaxException(message, std::current_exception());
  }
}

template <class Enum>
std::vector<Enum> mod_item::NamesOr(const engine::OrderedJson* token, std::vector<Enum> fallback) {
  return ModUtils::IsNullEmpty(token) ? std::move(fallback) : ModUtils::ParseEnums<Enum>(token);
}
