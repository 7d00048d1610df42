#pragma once
// The core services a scene holds: the pad's hint bar and item toggler, the tutorial windows
// with the shipped tutorial list, and the global state's message box and network-error panel.
// (The language buttons are the options screen's.)
namespace engine {
class Transform;
}

/// Installs them under the scene's interface canvas (the object tagged "UI Canvas").
void InstallCoreServices(engine::Transform& uiCanvas);
