#pragma once
// The phone's servers the desktop stands in for, answered inside the process
// (platform/web/web_answerers.h): the game server (game_server_device.h), the SDK's cloud,
// which serves the files the SDK stand-in kept (publisher_sdk_device.h), its picture server,
// which serves the pictures it took, and the publisher's
// word-list server, which serves a small sensitive-word list from the content, and the SDK demo
// server, which checks the SDK test pages' logins as the game server checks the game's. They stand at the
// build's addresses (reserved ".invalid" hosts by default), so a test or build that points the
// game at another server is never answered by them.
namespace engine {

class WebAnswerers;

namespace Device {
void RegisterWebAnswers(WebAnswerers& answerers);
}  // namespace Device

}  // namespace engine
