#pragma once
// The SDK test pages in a scene: every page type made reachable, and the first page on the
// object that carries them all.
namespace sdk_demo {

class TestMain;

/// Registers every page type, then makes the object "TestMain" with the first page.
TestMain& InstallTestPages();

}  // namespace sdk_demo
