#pragma once
// One-line components that authored scenes bind to buttons and events, and a few that only
// need to exist so that scenes can carry them.
#include <string>

#include "core/custom_input_handler.h"
#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

/// Plays a sound effect by name.
class PlaySFX : public engine::Cloneable<PlaySFX> {
 public:
  std::string sfxName;
  void Play();
};

/// Opens a web address in the system's browser.
class OpenURL : public engine::Cloneable<OpenURL> {
 public:
  std::string url = "https://satcheldeep.example/";
  void OpenMyURL();
};

/// Asks for the touch-screen keyboard; this edition only logs the request.
class OpenKeyboard : public engine::Cloneable<OpenKeyboard> {
 public:
  void OpenTouchscreenKeyboard();
};

/// Loads the credits.
class OnCloseEvent : public engine::Cloneable<OnCloseEvent> {
 public:
  void LoadCredits();
};

/// Asks the scene loader for a scene by name.
class LoadScene : public engine::Cloneable<LoadScene> {
 public:
  std::string sceneToLoad = "MainMenu";
  void LoadTheScene();
};

/// Fires an event when its object starts, and another each time it is enabled.
class OnStartAction : public engine::Cloneable<OnStartAction> {
 public:
  engine::UiEvent<> onStartAction;
  engine::UiEvent<> onEnableAction;

 protected:
  void Start() override { onStartAction.Invoke(); }
  void OnEnable() override { onEnableAction.Invoke(); }
};

class noth : public engine::Cloneable<noth> {};
class TwitchCanvasManager : public engine::Cloneable<TwitchCanvasManager> {};
class TwitchOptionDisplay : public engine::Cloneable<TwitchOptionDisplay, CustomInputHandler> {};
