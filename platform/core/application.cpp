/*
 * Forwards each call to the running engine, so an engine must exist, and the returned references
 * point into its options and must not be kept beyond it.
 */
#include "platform/core/application.h"

#include "platform/core/engine.h"

namespace engine::Application {

const std::filesystem::path& persistentDataPath() { return Engine::current().options().persistentDataPath; }
const std::filesystem::path& contentPath() { return Engine::current().options().contentPath; }
const std::vector<std::string>& commandLineArgs() { return Engine::current().options().commandLineArgs; }
bool isHeadless() { return Engine::current().backend().headless(); }
void Quit() { Engine::current().RequestQuit(); }

}  // namespace engine::Application
