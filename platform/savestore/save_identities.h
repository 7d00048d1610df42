#pragma once
// The stable identities by which save files refer to objects. A scene object or component gets
// a random identity the first time it is saved or referred to, and an object loaded from a file
// takes the identity it was saved with, so references written under one key resolve against
// objects loaded under another. Authored assets are named instead: an object registered as an
// asset, or anything inside a template, is referred to by a name that is the same in every run.
//
// Reference forms in a file: null, {"id": "<16 hex digits>"} (a transform adds "/transform" to its
// object's identity) and {"asset": "<name>"} ("template:<root>/<child path>#<component index>"
// for objects inside templates).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/object.h"
#include "platform/json/json.h"

namespace engine {

class SaveIdentities {
 public:
  /// The running engine's identities.
  static SaveIdentities& current();

  /// The object's identity, made on first request.
  std::string IdOf(const Object& object);
  /// The object's identity if it has one; empty otherwise (none is made).
  [[nodiscard]] std::string KnownIdOf(const Object& object) const;
  /// Gives the object a saved identity (an object loading from a file).
  void Adopt(Object& object, const std::string& id);
  /// The live scene object of that identity, or null.
  [[nodiscard]] Object* Find(std::string_view id) const;

  /// Names an authored asset (a sprite, a record read from content) for every reference to it.
  void RegisterAsset(Object& asset, std::string name);

  [[nodiscard]] OrderedJson ReferenceTo(const Object* object);
  /// The referred object, or null with a warning when it is not there (not loaded, destroyed).
  [[nodiscard]] Object* Resolve(const OrderedJson& reference) const;

 private:
  [[nodiscard]] Object* ResolveAsset(const std::string& name) const;
  /// Forgets the identities of destroyed objects once they outnumber the rest.
  void ForgetDestroyed();

  std::mt19937_64 random_{std::random_device{}()};
  std::unordered_map<std::string, RefBase> objects_;
  std::unordered_map<const Object*, std::string> ids_;
  std::unordered_map<std::string, RefBase> assets_;
  std::unordered_map<const Object*, std::string> assetNames_;
  size_t sweepAt_ = 1024;
};

}  // namespace engine
