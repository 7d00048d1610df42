// PlayerStatsDisplay: filling the panel from the run's counters, and its closing.
#include "frontend/player_stats_display.h"

#include <cstdlib>
#include <string_view>

#include "core/langauge_manager.h"
#include "frontend/player_stat_tracking.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace {

/// The counters' fixed labels in the first of the language manager's languages.
std::string Label(const std::string& name) {
  static constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
      {"Damage dealt", "造成伤害"},       {"Player health lost", "失去血量"}, {"Player health healed", "恢复血量"},
      {"Enemies defeated", "击败敌人"},   {"Player armor lost", "失去护甲"},  {"Player armor gained", "获得护甲"},
      {"Energy used", "使用能量"},        {"Energy gained", "获得能量"},      {"Experience gained", "获得经验"},
      {"Items seen", "发现物品"},         {"Items destroyed", "摧毁物品"},    {"Items created", "创建物品"}};
  if (!LangaugeManager::main || LangaugeManager::main->chosenLanguageNum != 1) return name;
  // This comparison is exact, unlike the tracker's: a counter first stored as "damage dealt" finds
  // no label and keeps its own name.
  for (const auto& [key, label] : kLabels) {
    if (key == name) return std::string(label);
  }
  return name;
}

}  // namespace

void PlayerStatsDisplay::Start() {
  // Without a tracker the panel keeps the texts it came with.
  if (const PlayerStatTracking* tracking = PlayerStatTracking::main) Setup(tracking->gamesSavedandLoaded, tracking->stats);
}

void PlayerStatsDisplay::Setup(const std::vector<std::string>& savesAndLoads, const std::vector<PlayerStatTracking::Stat>& stats) {
  // Read from the end, so the latest line with the save mark is shown; lines with another mark are
  // passed over.
  for (auto line = savesAndLoads.rbegin(); line != savesAndLoads.rend(); ++line) {
    if (line->starts_with("保存")) {
      if (gameSave) gameSave->SetText("上次" + *line);
      break;
    }
  }
  for (size_t i = 0; i < stats.size(); ++i) {
    // Entries 0, 2, 4 go left and 1, 3, 5 right, so the order reads across the two columns.
    engine::TextLabel* column = i % 2 == 0 ? gameStats.get() : gameStatsRight.get();
    if (!column) continue;
    // Appends to the label's present text, so a second Setup would list the counters twice. The
    // sign is dropped: -12 shows as 12.
    column->SetText(column->text() + "\n" + Label(stats[i].name) + ":" + std::to_string(std::abs(stats[i].value)));
  }
}

void PlayerStatsDisplay::EndEvent() {
  // A second call would otherwise start the closing animation again.
  if (finished) return;
  finished = true;
  if (GameManager::main) GameManager::main->viewingEvent = false;
  // The panel is not destroyed here; Update does that once the animator's object is inactive.
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
}

void PlayerStatsDisplay::OnEnable() {
  if (GameManager::main) GameManager::main->isItemStats = true;
}

void PlayerStatsDisplay::OnDisable() {
  if (GameManager::main) GameManager::main->isItemStats = false;
}

void PlayerStatsDisplay::Update() {
  // Without an animator this test never passes, so the panel does not remove itself.
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeInHierarchy()) engine::Destroy(&gameObject());
}
