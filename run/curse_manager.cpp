/*
 * Stores and releases curses by moving them in and out of this object's children. Releases take
 * child 0 and additions are parented here, so the transform is the whole state. GetAllCurses and
 * RemoveAllCurses also lower the run's curse counter; the single-curse calls leave it alone.
 */
#include "run/curse_manager.h"

#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

namespace {
bool IsCurse(const Item2& item) {
  return std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Curse) != item.itemType.end();
}
}  // namespace

void CurseManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void CurseManager::OnDestroy() {
  // A surplus manager that destroys itself must not clear the pointer to the live one.
  if (Instance == this) Instance = nullptr;
}

void CurseManager::AddCurse(engine::GameObject& curse) {
  curse.transform().SetParent(&transform());
  curse.SetActive(false);
}

void CurseManager::RemoveACurse() {
  if (CursesStored() == 0) return;
  engine::Transform* first = transform().GetChild(0);
  // Detaching lowers the child count at once, whenever the destruction itself takes effect; the
  // loop in RemoveAllCurses relies on that.
  first->SetParent(nullptr);
  engine::Destroy(&first->gameObject());
}

engine::GameObject* CurseManager::GetCurse() {
  if (CursesStored() == 0) return nullptr;
  engine::GameObject& curse = transform().GetChild(0)->gameObject();
  curse.SetActive(true);
  // Leaving this parent is what takes the curse out of the pool and lets GetAllCurses end.
  curse.transform().SetParent(GameManager::main ? GameManager::main->itemsParent.get() : nullptr);
  if (auto* renderer = curse.GetComponent<engine::SpriteRenderer>()) {
    renderer->SetEnabled(true);
    renderer->color = engine::Color::white();
  }
  curse.transform().SetPosition({-99, -99, 0});
  if (auto* item = curse.GetComponent<Item2>()) item->SetColor();
  return &curse;
}

std::vector<engine::GameObject*> CurseManager::GetAllCurses() {
  std::vector<engine::GameObject*> taken;
  while (engine::GameObject* curse = GetCurse()) taken.push_back(curse);
  if (GameManager::main) GameManager::main->ChangeCurse(-static_cast<int>(taken.size()));
  return taken;
}

void CurseManager::RemoveAllCurses() {
  // Cleansing may change the live list; walk a copy.
  for (Item2* item : std::vector<Item2*>(Item2::allItems)) {
    if (IsCurse(*item)) item->Cleanse();
  }
  if (Zodo::main) {
    for (Item2* carving : Zodo::main->GetAllCarvings()) {
      if (carving && IsCurse(*carving)) carving->Cleanse();
    }
  }
  // Counted before the loop empties the pool: three stored curses give ChangeCurse(-3).
  const int stored = CursesStored();
  while (CursesStored() > 0) RemoveACurse();
  if (GameManager::main) GameManager::main->ChangeCurse(-stored);
}
