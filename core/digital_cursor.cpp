/*
 * Keeps a single cursor alive across scene loads and drives it each frame. Awake claims `main`,
 * fills in the settings left empty and hooks the queue's trimming to LateUpdate; Update moves the
 * cursor by the current style before it gathers events; OnDestroy gives `main` and the hook back.
 */
#include "core/digital_cursor.h"

#include "core/controller.h"
#include "core/digital_cursor_interface.h"
#include "core/input_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"

DigitalCursor::DigitalCursor() = default;

// A copy takes the authored settings; the actions and the queue belong to the live cursor.
DigitalCursor::DigitalCursor(const DigitalCursor& other)
    : Cloneable(other),
      currentlyLockedToUI(other.currentlyLockedToUI),
      senstivity(other.senstivity),
      timeOut(other.timeOut),
      controlStyle(other.controlStyle),
      freeSpeed(other.freeSpeed),
      stickDeadZone(other.stickDeadZone),
      canChangeController(other.canChangeController),
      controllerImages(other.controllerImages),
      buttonIconPrefab(other.buttonIconPrefab),
      spriteButtonIconPrefab(other.spriteButtonIconPrefab) {}

DigitalCursor::~DigitalCursor() = default;

void DigitalCursor::Awake() {
  // A second cursor removes its whole object and returns before it sets up actions or a hook, so
  // the first one stays in charge.
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (controllerImages.empty()) LoadControllerImages();
  InputTemplates::Register();
  if (!buttonIconPrefab) buttonIconPrefab = engine::Templates::Get("ButtonIcon");
  if (!spriteButtonIconPrefab) spriteButtonIconPrefab = engine::Templates::Get("SpriteButtonIcon");
  SetUpActions();
  // Presses must be seen by every per-frame step of their frame, so the queue is trimmed last.
  trimHook_ = engine::Engine::current().AddFrameHook(engine::FramePhase::LateUpdate, [this] { TrimListeners(); });
}

void DigitalCursor::OnDestroy() {
  // A duplicate ends here: it was never `main` and holds no hook.
  if (main != this) return;
  main = nullptr;
  // The hook calls into this object, so it must go with it; the engine is tested first because it
  // may already have stopped.
  if (trimHook_ && engine::Engine::running()) engine::Engine::current().RemoveFrameHook(trimHook_);
  trimHook_ = 0;
}

void DigitalCursor::Update() {
  ConsiderFindingGraphicsRaycasters();
  SetControlIcons();
  ToggleControlStyle();
  // controlStyle is read after ToggleControlStyle, so a change made there already picks this
  // frame's move.
  if (controlStyle == ControlStyle::cursor) MoveCursorToMouse();
  if (controlStyle == ControlStyle::controller) MoveCursorToController();
  DirectionListeners();
  GetInteractionEvents();
}

engine::Coroutine DigitalCursor::SelectClosestSelectableInElementAfterAFrame(engine::Transform*) {
  co_await engine::NextFrame();
}

engine::Coroutine DigitalCursor::SelectFirstSelectableInElementAfterAFrame(engine::Transform*) {
  co_await engine::NextFrame();
}
