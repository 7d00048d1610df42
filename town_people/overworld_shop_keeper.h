#pragma once
// Overworld_ShopKeeper: a townsperson or town object that sells things: it opens the town shop
// window with its wares, from its interactable or from a conversation.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "saves/meta_progress_records.h"
#include "town/overworld_resource_manager.h"

class Missions;
class StoreAtlas;

class Overworld_ShopKeeper : public engine::Cloneable<Overworld_ShopKeeper> {
 public:
  /// One offer: an item, structure or tile template, or a mission; offered once the marker is reached.
  struct ShopItem {
    engine::Ref<engine::GameObject> item;
    std::shared_ptr<Missions> mission;
    Overworld_ResourceManager::Resources cost;
    MetaProgressRecords::MetaProgressMarker unlockMarker = MetaProgressRecords::MetaProgressMarker::none;
  };

  engine::Ref<engine::GameObject> shopAtlasPrefab;
  std::vector<ShopItem> shopItems;

  /// The shop window under "UI Canvas", filled with the wares.
  StoreAtlas* OpenShop(bool fromConversation);
  void OpenShopDirect() { OpenShop(false); }
};
