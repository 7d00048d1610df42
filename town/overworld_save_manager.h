#pragma once
// Overworld_SaveManager: the town scene's save. The town of the current story slot (its ground
// and every structure) is kept in a rotating series of numbered files and, between the town and
// the dungeon, as a byte copy in memory that the return to the town reads first. A town save
// also commits the slot: its run save is deleted, its meta progress and screenshot written.
//
// The file is built whole in the store's memory cache and put on disk through the guarded
// flush, so a failed write keeps the previous file and the previous memory copy.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/savestore/save_settings.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class TilemapCustomSaver;

class Overworld_SaveManager : public engine::Cloneable<Overworld_SaveManager> {
 public:
  /// The structures of a new story slot's town: 34 rubble pieces and the old shop's rubble.
  static const std::string_view kDefaultLayout;
  static constexpr const char* kLoadFailedMessage =
      "Could not load your town save file. Please restart the game and try again. <br> If the issue persists, please "
      "contact us.";

  static inline Overworld_SaveManager* main = nullptr;

  /// Where the town file is read from and written to.
  engine::SaveSettings settings;
  /// Set while a save's one-second guard runs and while a load runs; town code waits for it.
  bool isSavingOrLoading = false;
  /// Developer switches (development mode only): the next frame saves or loads.
  bool save = false;
  bool load = false;
  engine::Ref<engine::Camera> screenshotCamera;
  /// The parent of every structure.
  engine::Ref<engine::Transform> buildingsLayer;
  engine::Ref<TilemapCustomSaver> tilemapCustomSaver;

  /// The town's save entry: saves unless `canBeStopped` and the mission menu is not unlocked
  /// yet or a locked conversation is on screen, which shows "gm3" instead.
  void SaveCommand(bool canBeStopped);
  /// Saves the town, then the slot's meta progress and screenshot. A save asked for while the
  /// one-second guard runs is kept and made once the guard ends.
  void Save();
  /// Chooses the memory copy or the newest usable file and starts `Load`.
  void LoadOverworldIncrementing();
  /// Rebuilds the town from the chosen copy or file.
  engine::Coroutine Load();
  /// Removes every structure outside the town's bounds, refunded.
  static void RemoveOutOfBoundsBuildings();

  /// The slot's file prefix ("knwStoryModeOverworld" + id + "_" + slot).
  [[nodiscard]] static std::string SlotPrefix();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Layout;
  /// Writes the town file; false when it did not reach the disk (the reason shown).
  bool WriteTownFile();
  /// Commits the slot once its town is on disk: run save gone, meta progress and screenshot.
  void CommitSlot(int slot);
  engine::Coroutine SaveRestricted();
  /// The candidate at `settings` can be rebuilt from: its structures and its five tile keys.
  [[nodiscard]] bool IsUsable(const std::string& candidate, bool isLast) const;
  [[nodiscard]] std::optional<Layout> ReadLayout() const;
  void FailLoad() const;
  void OfferRating() const;

  engine::CoroutineHandle savingCoroutine;
  bool savePending_ = false;
};
