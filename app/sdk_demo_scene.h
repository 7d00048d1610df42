#pragma once
// The scene "VXSDKDemo": the SDK test pages alone, a developer's tool inside the game binary
// (opened by "-sdkdemo" in development mode; the game itself never opens it).
namespace app {

inline constexpr const char* kSdkDemoScene = "VXSDKDemo";
void RegisterSdkDemoScene();

}  // namespace app
