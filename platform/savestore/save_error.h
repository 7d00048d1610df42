#pragma once
// What the save store raises. Every failure is a SaveError; the kinds below let a caller tell
// "nothing saved yet" from "something saved, but unusable".
#include <stdexcept>
#include <string>

namespace engine {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file does not exist (and the load had no default).
class SaveFileNotFound : public SaveError {
 public:
  using SaveError::SaveError;
};

/// The file exists but the key does not (and the load had no default).
class SaveKeyNotFound : public SaveError {
 public:
  using SaveError::SaveError;
};

/// The file cannot be used: cut, altered, encrypted with another key, or not a save document.
class SaveFileInvalid : public SaveError {
 public:
  using SaveError::SaveError;
};

/// A stored value is of another kind than the one asked for.
class SaveTypeMismatch : public SaveError {
 public:
  using SaveError::SaveError;
};

}  // namespace engine
