#include "platform/core/application.h"

#include "platform/core/engine.h"

namespace engine::Application {
const std::filesystem::path& persistentDataPath() { return Engine::current().options().persistentDataPath; }
const std::filesystem::path& contentPath() { return Engine::current().options().contentPath; }
bool isHeadless() { return Engine::current().backend().headless(); }
void Quit() { Engine::current().RequestQuit(); }
}  // namespace engine::Application
