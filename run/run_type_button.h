#pragma once
// RunTypeButton: one card of the mode and mission selection screen. A mode card stands for a
// quick-play run type, a mission card for a story mission; the card shows whether its mode was
// won and whether it is locked, and pressing it makes it the choice for the next run and shows
// its details (a mode's description, a mission's panel of texts, items and rewards).
//
// Sources: run_type_button.cpp (marks and locks), run_type_button_press.cpp (the press).
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"

class Missions;
class RunType;
class RunTypeSelector;

namespace engine {
class Transform;
}

class RunTypeButton : public engine::Cloneable<RunTypeButton> {
 public:
  /// Set for a mode card.
  std::shared_ptr<RunType> runType;
  /// Set for a mission card.
  std::shared_ptr<Missions> mission;
  engine::Ref<engine::GameObject> hasWonImage;
  engine::Ref<engine::GameObject> hasWonIronManImage;
  engine::Ref<engine::GameObject> isLockedImage;
  /// A text entry, an item row and an item entry of the mission details panel.
  engine::Ref<engine::GameObject> textPrefab;
  engine::Ref<engine::GameObject> itemsPrefab;
  engine::Ref<engine::GameObject> overworldItemButtonPrefab;

  /// Whether the card may be played: a mission whose zones and run length the player has
  /// reached; a mode whose required modes the chosen hero has all won.
  [[nodiscard]] bool UnlockedRunType() const;
  /// The first card in the scene for that run type, or none.
  [[nodiscard]] static RunTypeButton* FindRunTypeButton(const std::shared_ptr<RunType>& runType);
  /// The card's press: it becomes the choice of the next run and its details are shown.
  void SetRunType();

 protected:
  /// Binds the card's button to its press.
  void Awake() override;
  void Start() override;

 private:
  /// The screen the card belongs to: the one it stands under, else the scene's.
  [[nodiscard]] RunTypeSelector* Selector() const;
  /// Tints the card's own picture.
  void Tint(float grey) const;
  void ShowMissionDetails(RunTypeSelector* selector);
  engine::GameObject* AddText(engine::Transform& panel, const std::string& text) const;
  engine::Transform* AddItemRow(engine::Transform& panel) const;
};
