#pragma once
// The notifications a UI component can take, one interface each, and how they are sent: to
// every enabled component of an object that implements the interface, or to the first object
// up the hierarchy that has one.
#include "platform/core/component.h"
#include "platform/ui/event_data.h"

namespace engine {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};

class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void OnMove(AxisEventData& eventData) = 0;
};

class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

namespace ExecuteEvents {

/// Sends to every enabled handler component of `target`; true when there was one.
template <class Handler, class Data>
bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
  if (!target || !target->activeInHierarchy()) return false;
  bool any = false;
  Ref<GameObject> alive(target);
  // Handlers may add or destroy components: index, and stop if the object goes.
  for (size_t i = 0; alive && i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    auto* handler = dynamic_cast<Handler*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    (handler->*method)(data);
    any = true;
  }
  return any;
}

template <class Handler>
bool CanHandle(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

/// The object or nearest ancestor with an enabled handler, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent()) {
    if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

/// Sends to the first object up from `root` that handles it; returns that object or null.
template <class Handler, class Data>
GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
  GameObject* target = GetEventHandler<Handler>(root);
  if (target) Execute<Handler>(target, data, method);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
