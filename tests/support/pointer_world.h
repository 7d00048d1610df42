#pragma once
// The world a pointer acts in, for tests of input on scene objects: the global state, a
// 64-pixels-per-unit camera at the origin and the one cursor.
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

inline DigitalCursor* CreatePointerWorld() {
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::PixelPerfectCamera>();
  return engine::GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
}
