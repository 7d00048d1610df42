#include "saves/console_wrapper.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

ConsoleWrapper& ConsoleWrapper::Instance() {
  if (!instance_) {
    engine::GameObject* object = engine::GameObject::Create("ConsoleWrapper");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<ConsoleWrapper>();
  }
  return *instance_;
}

void ConsoleWrapper::Awake() {
  if (!instance_) instance_ = this;
}

void ConsoleWrapper::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

ConsoleWrapper::LoadedFile ConsoleWrapper::LoadFile(const std::string& slot, const std::string& path, bool /*disableCache*/) {
  engine::Debug::LogWarning("Load file error " + path + " of " + slot + ": no file service on this platform");
  return {};
}
