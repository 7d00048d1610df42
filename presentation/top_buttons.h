#pragma once
// TopButtons: controls that only the pointer uses: its children hide while a real pad drives the
// cursor and show again with the pointer (or a pad that plays a pointer).
#include "core/digital_cursor.h"
#include "platform/core/component.h"

class TopButtons : public engine::Cloneable<TopButtons> {
 public:
  DigitalCursor::ControlStyle lastOne = DigitalCursor::ControlStyle::cursor;
  bool first = true;
  bool lastFakeController = false;
  bool enableOnSwitch = false;

 protected:
  void Start() override;
  void Update() override;
};
