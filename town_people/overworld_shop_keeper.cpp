/*
 * Builds the shop window from its template and fills it, returning null when there is no template
 * or the window has no StoreAtlas.
 */
#include "town_people/overworld_shop_keeper.h"

#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "town/store_atlas.h"

StoreAtlas* Overworld_ShopKeeper::OpenShop(bool fromConversation) {
  if (!shopAtlasPrefab) return nullptr;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  engine::GameObject* window = engine::Instantiate(*shopAtlasPrefab, canvas ? &canvas->transform() : nullptr);
  // Zeroed after parenting, so any offset in the template is dropped.
  window->transform().SetLocalPosition({});
  auto* shop = window->GetComponent<StoreAtlas>();
  if (!shop) return nullptr;
  shop->SetupStoreContents(shopItems);
  shop->fromConversation = fromConversation;
  return shop;
}
