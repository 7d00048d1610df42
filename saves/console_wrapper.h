#pragma once
// ConsoleWrapper: the console save and achievement layer, one object kept across scenes and
// made on first use. This edition creates no file service, so a file load through it finds
// nothing; its queue, its "Save" thread and the achievement hand-off come with the layer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"

class ConsoleWrapper : public engine::Cloneable<ConsoleWrapper> {
 public:
  /// The live layer, created (on an object "ConsoleWrapper" kept across scenes) when missing.
  [[nodiscard]] static ConsoleWrapper& Instance();

  struct LoadedFile {
    bool found = false;
    std::vector<std::uint8_t> bytes;
  };
  /// The bytes of a file of a slot, through the platform's file service.
  [[nodiscard]] LoadedFile LoadFile(const std::string& slot, const std::string& path, bool disableCache);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ConsoleWrapper* instance_ = nullptr;
};
