#include "town/overworld_podium.h"

#include "town/return_stored_items.h"

void Overworld_Podium::Remove() { town::ReturnStoredItems(gameObject()); }
