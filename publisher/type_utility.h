#pragma once
// TypeUtility: classes the shell makes by their full name ("GameMain.Procedure.ProcedureLaunch"),
// from a registry of factories that each class joins once, under the code module it is built in.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// The exact class of an object (of its most derived type).
template <class T>
[[nodiscard]] std::type_index ExactType(const T& object) {
  return typeid(object);
}

class TypeUtility {
 public:
  /// The module of the game's own classes.
  static constexpr std::string_view kGameModule = "game";
  /// The modules searched by default: the game's.
  static inline std::vector<std::string> AssemblyNames{std::string(kGameModule)};

  /// A type's full name: its namespaces and name joined by dots.
  template <class T>
  [[nodiscard]] static std::string FullName() {
    return FullName(std::type_index(typeid(T)));
  }
  [[nodiscard]] static std::string FullName(std::type_index type);

  /// Makes T known under its full name as a class derived from Base, in `module`.
  template <class T, class Base>
  static bool Register(std::string_view module = kGameModule) {
    Entry entry{std::string(module), std::type_index(typeid(T)), std::type_index(typeid(Base)),
                [] { return std::static_pointer_cast<void>(std::shared_ptr<Base>(std::make_shared<T>())); }};
    Registry().insert_or_assign(FullName<T>(), std::move(entry));
    return true;
  }

  /// The full names of the registered classes of the modules that are `typeBase` or derived from
  /// it, sorted ascending; a module nothing was registered in is skipped.
  [[nodiscard]] static std::vector<std::string> GetTypeNames(std::type_index typeBase);
  [[nodiscard]] static std::vector<std::string> GetTypeNames(std::type_index typeBase,
                                                             const std::vector<std::string>& assemblyNames);
  /// The class of that full name, none when no class has it.
  [[nodiscard]] static std::optional<std::type_index> GetType(const std::string& typeName);
  /// A new instance of the registered class of that full name, as its Base; none when unknown.
  template <class Base>
  [[nodiscard]] static std::shared_ptr<Base> CreateInstance(const std::string& typeName) {
    const auto found = Registry().find(typeName);
    if (found == Registry().end() || found->second.base != std::type_index(typeid(Base))) return nullptr;
    return std::static_pointer_cast<Base>(found->second.create());
  }

 private:
  struct Entry {
    std::string module;
    std::type_index type;
    std::type_index base;
    std::function<std::shared_ptr<void>()> create;
  };
  static std::map<std::string, Entry>& Registry();
};
