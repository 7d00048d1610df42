/*
 * The card text and the blow both take their number from one search of the area, made anew at each
 * call, so they agree as long as the bag stays the same in between.
 */
#include "heroes/special_item_montoya_blade.h"

#include "combat/player.h"
#include "combat/status.h"
#include "core/langauge_manager.h"
#include "platform/core/log.h"
#include "platform/text/text.h"

int SpecialItemMontoyaBlade::CountItemsInArea() const {
  if (!item) return 0;
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item->FindItemsAndGridsinArea(items, squares, {area}, Item2::AreaDistance::all);
  return static_cast<int>(items.size());
}

std::string SpecialItemMontoyaBlade::GetDescription() {
  const std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(description) : description;
  return engine::Text::ReplaceAll(text, "/x", std::to_string(CountItemsInArea()));
}

void SpecialItemMontoyaBlade::UseSpecialEffect(Status& stat) {
  const int count = CountItemsInArea();
  engine::Debug::Log("Montoya blade counts " + std::to_string(count) + " items");
  // The count is passed negated: three items in the area give -3.
  stat.Attack(Player::main ? Player::main->stats.get() : nullptr, -count, nullptr, false, false, false);
}
