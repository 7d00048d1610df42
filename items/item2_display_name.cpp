// The display name: the identity by which items are compared across copies, saves and mods.
#include "items/item2.h"
#include "platform/text/text.h"

std::string Item2::GetDisplayName(std::string_view name) {
  std::string text = engine::Text::ToUpper(name);
  if (auto slash = text.rfind('\\'); slash != std::string::npos) text.erase(0, slash + 1);
  // The engine names copies "Name(Clone)".
  if (auto bracket = text.find('('); bracket != std::string::npos) text.erase(bracket);
  if (auto variant = text.find("VARIANT"); variant != std::string::npos && text.size() >= 8) text.erase(variant);
  if (auto overworld = text.find("OVERWORLD"); overworld != std::string::npos) text.erase(overworld, 9);
  return std::string(engine::Text::Trim(text));
}

const std::string& Item2::DisplayName() {
  const std::string& objectName = gameObject().name;
  if (displayNameSource_ != objectName || displayName.empty()) {
    displayName = GetDisplayName(objectName);
    displayNameSource_ = objectName;
  }
  return displayName;
}
