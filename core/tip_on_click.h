#pragma once
// TipOnClick: a hint object that exists only in the tutorial run. TipOnClickMap marks the
// map's hint objects and does nothing itself.
#include "platform/core/component.h"

class TipOnClick : public engine::Cloneable<TipOnClick> {
 protected:
  void Awake() override;
};

class TipOnClickMap : public engine::Cloneable<TipOnClickMap> {};
