/*
 * Tests a death against the channel, the stored flag, the floor and the number of enemies left,
 * then asks the save manager for a picture and hands it OpenSharePanel as the callback. The
 * callback looks up the canvas and the game manager for itself, because either may be gone by the
 * time the picture is ready.
 */
#include "combat/share_prompt.h"

#include <cstdint>
#include <span>
#include <utility>

#include "combat/enemy.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/storage/player_prefs.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "publisher/share_panel.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"

namespace combat {
namespace {

constexpr const char* kShownKey = "IsOpenShare";
constexpr int kLastBossFloor = 9;

void OpenSharePanel(engine::TexturePtr picture, std::span<const std::uint8_t> bytes) {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!GameManager::main || !GameManager::main->sharePanel || !canvas) return;  // the run has ended meanwhile
  engine::GameObject* window = engine::Instantiate(*GameManager::main->sharePanel, &canvas->transform());
  if (auto* panel = window->GetComponent<SharePanel>()) panel->SetImage(std::move(picture), bytes);
}

}  // namespace

void ConsiderSharePrompt() {
  const std::optional<std::string>& channel = LoginManager::Instance().platInfo.vxpid;
  if (!channel || engine::PlayerPrefs::GetInt(kShownKey, 0) != 0 || *channel != publisher_channels::kCommunity) return;
  // A list of one still passes, so the dying enemy may itself still be listed.
  if (!GameManager::main || GameManager::main->floor != kLastBossFloor || Enemy::allEnemies.size() > 1) return;
  if (SaveManager::main) SaveManager::main->StartSaveShareImage(OpenSharePanel);
  // The flag is stored as soon as the picture is requested, without waiting for the window.
  engine::PlayerPrefs::SetInt(kShownKey, 1);
  engine::PlayerPrefs::Save();
}

}  // namespace combat
