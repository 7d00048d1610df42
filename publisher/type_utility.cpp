/*
 * Keeps the table of class factories and answers lookups by full name or by base class. Register,
 * in the header, stores entries under the dotted name FullName makes, so the lookups must be given
 * that same spelling. GetTypeNames filters the table by module and base.
 */
#include "publisher/type_utility.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

// Built on the first call, so classes may register during static initialisation in whatever order
// their files run.
std::map<std::string, TypeUtility::Entry>& TypeUtility::Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}

std::string TypeUtility::FullName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates its result with malloc; freeing null after a failure does nothing.
  std::free(demangled);
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

std::vector<std::string> TypeUtility::GetTypeNames(std::type_index typeBase) { return GetTypeNames(typeBase, AssemblyNames); }

std::vector<std::string> TypeUtility::GetTypeNames(std::type_index typeBase, const std::vector<std::string>& assemblyNames) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Registry()) {
    const bool inModule = std::find(assemblyNames.begin(), assemblyNames.end(), entry.module) != assemblyNames.end();
    // Only the Base named at registration is compared, so a more distant ancestor does not match.
    if (inModule && (entry.base == typeBase || entry.type == typeBase)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::type_index> TypeUtility::GetType(const std::string& typeName) {
  const auto found = Registry().find(typeName);
  if (found == Registry().end()) return std::nullopt;
  return found->second.type;
}
