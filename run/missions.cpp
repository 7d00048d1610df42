#include "run/missions.h"

#include "core/langauge_manager.h"

std::string Missions::MissionTranslationName() const {
  std::string title = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(runTypeLanguageKey) : runTypeLanguageKey;
  if (runTypeNumber != 0) title += " " + std::to_string(runTypeNumber);
  return title;
}
