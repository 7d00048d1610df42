#pragma once
// Store: the merchant of a merchant room (or of a battle reward the run type replaces). It opens
// once, lays out its stock, prices every item in the scene, buys the player's items and talks
// through its speech box; buying from it is the backpack's drag and drop, which calls in here.
#include <array>
#include <string>
#include <string_view>

#include "core/custom_input_handler.h"
#include "items/item2.h"
#include "platform/physics/collider_pointer_input.h"

namespace engine {
class TextLabel;
}  // namespace engine
class DungeonEvent;
class GameManager;

class Store : public engine::Cloneable<Store, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// What the merchant asks for an item, and pays back for one, by `Item2::Rarity`.
  static constexpr std::array<int, 4> kBuyPrices{6, 12, 20, 35};
  static constexpr std::array<int, 4> kSellBackPrices{3, 6, 10, 17};
  /// The fee for removing an owned carving at a carving merchant.
  static constexpr int kCarvingPrice = 10;
  /// Where the flying coin starts when the player has no pile of gold in sight.
  static constexpr engine::Vector3 kFakeGoldFallback{-5.5f, 5, -7};
  /// Seconds between two revealed characters of a spoken line.
  static constexpr float kRevealSeconds = 0.0125f;

  [[nodiscard]] static int BuyPrice(Item2::Rarity rarity) noexcept { return kBuyPrices[static_cast<size_t>(rarity)]; }
  [[nodiscard]] static int SellBackPrice(Item2::Rarity rarity) noexcept {
    return kSellBackPrices[static_cast<size_t>(rarity)];
  }

  /// The merchant trades carvings (sells them and removes them from the deck).
  bool carvingStore = false;
  engine::Ref<engine::GameObject> fakeGoldPrefab;
  /// Set once opened; a merchant opens once.
  bool isOpen = false;
  /// The speech box, revealed one character at a time.
  engine::Ref<engine::TextLabel> conversationText;
  /// The label on the merchant before it opens; hidden while the sell label shows.
  engine::Ref<engine::GameObject> text;
  /// The sell label; its world text sits in its children.
  engine::Ref<engine::GameObject> sellHereText;
  /// Set by the run director when the merchant replaces a battle reward.
  bool canBeCurseReplaced = false;
  engine::Ref<DungeonEvent> dungeonEvent;
  engine::Ref<GameManager> gameManager;
  /// Haggled: every unowned item sells at its sell-back price.
  bool discountAll = false;
  float time = 0;
  int willAllowForThisManySales = 3;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  /// A click on the merchant in the pointer style opens it.
  void OnColliderClicked() override;

  void OpenStore();
  /// Prices every live item in the scene that has no price yet.
  void SetPrices();
  /// Haggling: every item but gold and mana is priced afresh, the unowned ones at a discount.
  void GetFly();
  /// The merchant buys (or, at a carving merchant, removes) one of the player's items.
  bool BuyPlayerItem(Item2& item);
  /// Carvings at a carving merchant, everything else at a plain one.
  [[nodiscard]] bool CorrectStoreType(const Item2& item) const;
  void ShowSellText(const Item2& myItem);
  void HideSellText();
  /// A coin flies from the player's gold to the merchant.
  void AddFakeGold();
  void AddCost();
  void RemoveCost(int amount, const Item2& item);
  void CannotAfford();
  /// The sales limit counts from zero again.
  void ResetSales();
  /// The hero leaves: unsold stock goes to the event, kept for the next visit.
  void GoodBye();

  /// The merchant's event has bought as many items as it will.
  [[nodiscard]] bool SalesLimitReached() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The speech box shows a random line of the master key, revealed from its start.
  void Speak(std::string_view masterKey);
  /// The nine new items of a plain merchant, laid out in two rows.
  void LayOutNewStock();
};
