#pragma once
// Overworld_NPC: a townsperson. So far its pictures and the list of live townspeople; what they
// do and say comes with the town people.
#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

class Overworld_NPC : public engine::Cloneable<Overworld_NPC> {
 public:
  static inline std::vector<Overworld_NPC*> npcs;

  engine::SpritePtr defaultSprite;
  /// Set for townspeople with a portrait.
  engine::SpritePtr portraitSprite;

  Overworld_NPC() = default;
  Overworld_NPC(const Overworld_NPC&) = default;
  ~Overworld_NPC() override { std::erase(npcs, this); }

 protected:
  void Awake() override {
    if (std::find(npcs.begin(), npcs.end(), this) == npcs.end()) npcs.push_back(this);
  }
};
