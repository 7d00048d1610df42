/*
 * Watches the run's announcement list by its length and puts the newest entry on the label for
 * `duration` seconds.
 */
#include "app/announcement_banner.h"

#include "core/langauge_manager.h"
#include "platform/core/time.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

void AnnouncementBanner::Update() {
  if (!label) return;
  const GameManager* run = GameManager::main;
  if (run && run->announcements.size() > shown_) {
    // Taking the whole size at once means several entries added since the last update show just
    // the last.
    shown_ = run->announcements.size();
    const std::string& key = run->announcements.back();
    label->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
    label->gameObject().SetActive(true);
    left_ = duration;
    return;
  }
  if (left_ <= 0) return;
  left_ -= static_cast<float>(engine::Time::deltaTime());
  if (left_ <= 0) label->gameObject().SetActive(false);
}
