#include "town/overworld_chest.h"

#include "town/return_stored_items.h"

void Overworld_Chest::AddAllItemsToInventory() { town::ReturnStoredItems(gameObject()); }
