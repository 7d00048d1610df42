#pragma once
// ResearchUnlockBar: one research's row in a research building's window (or the encyclopedia):
// what it unlocks, its favourite mark, the offering building's icon, and one cost slot per part.
// A row out of the scroll view's sight switches its children off; a row seen for the first
// time flashes "new" and counts its research as seen.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "town/overworld_building_interface.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

class ResearchUnlockBar : public engine::Cloneable<ResearchUnlockBar> {
 public:
  /// A child and whether it was on when the row was switched off.
  struct WasActive {
    bool wasActive = false;
    engine::Ref<engine::GameObject> gameObject;
  };

  /// The research shown: an entry of the window's (or its template's) list, which outlives the
  /// row.
  Overworld_BuildingInterface::Research* research = nullptr;
  engine::Ref<engine::Image> favoriteImage, launcherImage, unlockImage;
  engine::Ref<engine::GameObject> costPrefab;
  engine::Ref<engine::Transform> costParent;
  engine::Ref<engine::TextLabel> newText;
  engine::Ref<engine::RectTransform> rectTransform, parentRect;
  bool isCurrentlyVisible = false;
  bool hasBeenSeenEver = false;
  std::vector<WasActive> wasActives;

  void Setup(Overworld_BuildingInterface::Research& shown, Overworld_BuildingInterface* window);
  void SetFavorite(bool favourite);
  void MakeFavorite();
  void SetLauncherSprite(bool hide);
  [[nodiscard]] bool IsVisible() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine FirstSight();
};
