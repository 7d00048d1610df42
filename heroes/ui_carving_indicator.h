#pragma once
// UICarvingIndicator: a tile that shows one item in a list on a canvas (the carving deck's pile
// views, the item choice dialog, the wheel, plinko and luck games) and turns a press on it into
// a choice, a card preview or a detail card.
#include "core/custom_input_handler.h"
#include "platform/core/object.h"
#include "platform/ui/event_handlers.h"

namespace engine {
class Image;
}
class Item2;

class UICarvingIndicator : public engine::Cloneable<UICarvingIndicator, CustomInputHandler>,
                           public engine::IPointerClickHandler,
                           public engine::ISelectHandler,
                           public engine::IDeselectHandler {
 public:
  enum class TypeOfButton : int { clickCarving, chooseFromLimitedMenu };

  /// The tile belongs to the plinko game: no preview, a click opens the detail card.
  bool isPlinko = false;
  bool isWheel = false;
  TypeOfButton typeOfButton = TypeOfButton::clickCarving;
  engine::Ref<engine::Image> carvingImage;
  engine::Ref<Item2> myItem;

  /// Shows the item's picture (its proportions kept) and makes the tile pressable.
  void Setup(Item2& item);
  /// The item shown, or none once it is gone.
  [[nodiscard]] Item2* GetItem() const;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnCursorStart() override;
  void OnCursorEnd() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnSelect(engine::BaseEventData& eventData) override;
  void OnDeselect(engine::BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Whether the run is in its item choice, when previews and detail cards keep away.
  [[nodiscard]] static bool InChoosePhase();
  [[nodiscard]] static bool ControllerDriven();
};
