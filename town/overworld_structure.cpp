// Overworld_Structure: start-up, building, removal, the build bar, cells, card and effects.
#include "town/overworld_structure.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "core/joystick_instance.h"
#include "platform/ui/on_screen_joystick.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "presentation/tiler.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_button.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_chest.h"
#include "town/overworld_manager.h"
#include "town/overworld_podium.h"
#include "town/overworld_tutorials.h"
#include "town/overworld_z_positioner.h"
#include "town_people/circle_renderer.h"
#include "town_people/disable_water_tile.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_spawner.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using Marker = MetaProgressSaveManager::Marker;

// Shared list of the structures in town. It holds plain pointers and owns nothing, so each way out
// of the town must erase its entry: RemoveCoroutine, ConvertToBuildingButton, OnDestroy and the
// destructor all do. Start and FirstBuild add to it.
std::vector<Overworld_Structure*> Overworld_Structure::structures;
engine::Ref<Overworld_Structure> Overworld_Structure::draggingStructure;

namespace {

template <class T>
std::vector<engine::Ref<T>> RefsOf(const std::vector<T*>& list) {
  return {list.begin(), list.end()};
}

// Both Start and FirstBuild may add the same structure, in either order. This check keeps it from
// being entered twice.
bool Listed(const Overworld_Structure* structure) {
  return std::find(Overworld_Structure::structures.begin(), Overworld_Structure::structures.end(), structure) !=
         Overworld_Structure::structures.end();
}

void PlaySound(const std::string& name) {
  if (SoundManager::main && !name.empty()) SoundManager::main->PlaySFX(name);
}

/// The catalogue's template of the structure's name.
engine::GameObject* CatalogueTemplate(const engine::GameObject& object) {
  // The lookup goes by the object's name, so a renamed object finds no template. The result is
  // also null without a building manager, and callers must test it.
  return Overworld_BuildingManager::main ? Overworld_BuildingManager::main->GetBuilding(object.name) : nullptr;
}

}  // namespace

// The fields are listed by hand, so a new authored field has to be added here or copies will get
// its default instead. The modifiers are copied by value, which gives each copy records at its own
// addresses; the destructor relies on that to tell whose records are whose. The copy is not
// entered in the structures list here.
Overworld_Structure::Overworld_Structure(const Overworld_Structure& other)
    : Cloneable(other),
      searchingPriority(other.searchingPriority),
      placementConditions(other.placementConditions),
      renderers(other.renderers),
      isConnectable(other.isConnectable),
      increasesCost(other.increasesCost),
      spacesForExpansion(other.spacesForExpansion),
      spacesNearby(other.spacesNearby),
      tagsForExpansion(other.tagsForExpansion),
      expansionTile(other.expansionTile),
      gridCollider(other.gridCollider),
      entranceCollider(other.entranceCollider),
      gridObjects(other.gridObjects),
      doorGridObject(other.doorGridObject),
      overworldBlankSquarePrefab(other.overworldBlankSquarePrefab),
      necessaryPopulationToDestroy(other.necessaryPopulationToDestroy),
      canBeRotated(other.canBeRotated),
      sfxNameOnPlacement(other.sfxNameOnPlacement),
      onCreateEvent(other.onCreateEvent),
      onDestroyEvent(other.onDestroyEvent),
      resourcesToAddEachRun(other.resourcesToAddEachRun),
      shadowSprite(other.shadowSprite),
      isDraggable(other.isDraggable),
      collider2Ds(other.collider2Ds),
      startingEfficiency(other.startingEfficiency),
      oneOfAKind(other.oneOfAKind),
      costs(other.costs),
      category(other.category),
      structureTypes(other.structureTypes),
      modifiers(other.modifiers),
      structureLayer(other.structureLayer),
      gridSize(other.gridSize),
      populationPrefab(other.populationPrefab),
      populationAdd(other.populationAdd),
      pathRadius(other.pathRadius),
      itemDestroyParticlePrefab(other.itemDestroyParticlePrefab) {}  // a copy starts unbuilt, unlinked and still

Overworld_Structure::~Overworld_Structure() {
  // Erased first so that the loop below visits only the others.
  std::erase(structures, this);
  // Receivers hold this structure's bonus records until the next recount: drop them now.
  for (Overworld_Structure* other : structures) {
    // Ownership is judged by address: a record belongs to this structure if it lies inside its
    // modifiers array. With three modifiers, the pointers at offsets 0, 1 and 2 match and offset 3
    // does not. This has to run in the destructor body, while the array still exists.
    std::erase_if(other->appliedModifiers, [this](const Modifier* m) {
      return m >= modifiers.data() && m < modifiers.data() + modifiers.size();
    });
    other->connectedStructuresViaPath.erase(this);
  }
}

// Takes the structure off the list when the engine destroys it. The destructor erases again, which
// does nothing if the entry is already gone.
void Overworld_Structure::OnDestroy() {
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
  std::erase(structures, this);
}

std::string Overworld_Structure::DisplayName() const { return Item2::GetDisplayName(gameObject().name); }

// ---- start-up ----

void Overworld_Structure::Start() {
  renderers = RefsOf(gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
  // A bridge gets a body if it has none. Kinematic keeps forces and gravity from moving it.
  if (structureLayer == StructureLayer::Bridge && !GetComponent<engine::Rigidbody2D>()) {
    gameObject().AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  }
  GetGridObject();
  collider2Ds = RefsOf(gameObject().GetComponentsInChildren<engine::Collider2D>(true));
  // Reparents only when the structure is not already directly under the tagged object. Without
  // such an object it stays where it is.
  if (engine::GameObject* buildings = engine::GameObject::FindWithTag("Buildings");
      buildings && transform().parent() != &buildings->transform()) {
    transform().SetParent(&buildings->transform());
  }
  StartCoroutine(SetupParticleSystem());
  StartCoroutine(SetupAnimator());
  StartCoroutine(SetupExclamation());
  zPositioner = GetComponent<Overworld_Z_Positioner>();
  if (!Listed(this)) structures.push_back(this);
  interactable = GetComponent<Overworld_Interactable>();
  // The shadow takes the sprite of the first renderer found. If that renderer is the shadow itself
  // there is nothing to copy.
  if (auto* first = GetComponentInChildren<engine::SpriteRenderer>(true); first && shadowSprite && first != shadowSprite.get()) {
    shadowSprite->sprite = first->sprite;
  }
}

// The two frames give FirstBuild time to set firstBuildParticles. When it has, the particles were
// already made there, and a second set would be created without this check.
engine::Coroutine Overworld_Structure::SetupParticleSystem() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (firstBuildParticles) co_return;
  for (engine::ParticleSystem* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Only systems on child objects are cleared. Destroying the object of a system on the
    // structure itself would take the whole structure with it.
    if (&particles->gameObject() != &gameObject()) engine::Destroy(&particles->gameObject());
  }
  CreatePlacementParticles();
}

// An animator that has a controller is kept. One without a controller is replaced by a new one
// using the controller authored in the catalogue.
engine::Coroutine Overworld_Structure::SetupAnimator() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (animator && animator->runtimeAnimatorController()) co_return;
  // Removed at once rather than at the frame's end, so the empty animator is gone before the new
  // one is added.
  if (animator) engine::DestroyImmediate(animator);
  engine::GameObject* source = CatalogueTemplate(gameObject());
  engine::Animator* authored = source ? source->GetComponentInChildren<engine::Animator>(true) : nullptr;
  if (!authored) co_return;
  // Taken before the wait, so the step after it no longer depends on the template.
  const engine::AnimatorControllerPtr controller = authored->runtimeAnimatorController();
  co_await engine::NextFrame();
  gameObject().AddComponent<engine::Animator>()->SetController(controller);
}

engine::Coroutine Overworld_Structure::SetupExclamation() {
  auto* launcher = GetComponent<Overworld_BuildingInterfaceLauncher>();
  if (!launcher) co_return;
  if (launcher->exclamation) engine::Destroy(launcher->exclamation.get());
  // Destroy takes effect at the end of the frame, so the new mark is made one frame later, when
  // the old one has gone.
  co_await engine::NextFrame();
  SetupExclamationPoint();
}

void Overworld_Structure::SetupExclamationPoint() {
  auto* launcher = GetComponent<Overworld_BuildingInterfaceLauncher>();
  if (!launcher) return;
  if (launcher->exclamation) engine::Destroy(launcher->exclamation.get());
  // Cleared before the template is looked up, so the early return below leaves no reference to the
  // mark being destroyed.
  launcher->exclamation = {};
  engine::GameObject* source = CatalogueTemplate(gameObject());
  auto* authored = source ? source->GetComponentInChildren<Overworld_BuildingInterfaceLauncher>(true) : nullptr;
  if (!authored || !authored->exclamation) return;
  engine::GameObject* mark = engine::Instantiate(*authored->exclamation, &launcher->transform());
  // The mark is placed under the launcher, so the authored local position is set again to give it
  // the same offset as in the catalogue.
  mark->transform().SetLocalPosition(authored->exclamation->transform().localPosition());
  launcher->exclamation = mark;
  launcher->DetermineIfResearchIsAvailable();
}

void Overworld_Structure::SetupAllExclamationPoints() {
  // Walks a copy of the list, so a change to the list during the calls cannot break the loop.
  for (Overworld_Structure* structure : std::vector(structures)) structure->SetupExclamationPoint();
}

// Leaves an existing animator alone. Without an Overworld_Manager the new one is added but has no
// controller.
void Overworld_Structure::AddAnimator() {
  if (GetComponent<engine::Animator>()) return;
  auto* animator = gameObject().AddComponent<engine::Animator>();
  if (Overworld_Manager::main) animator->SetController(Overworld_Manager::main->animatorController);
}

void Overworld_Structure::RemoveAllAnimators() {
  // Searches the scene instead of the shared list, so structures that are not listed lose their
  // animators too.
  for (Overworld_Structure* structure : engine::FindObjectsOfType<Overworld_Structure>()) {
    if (auto* animator = structure->GetComponent<engine::Animator>()) engine::Destroy(animator);
  }
}

// ---- building ----

void Overworld_Structure::SetMetaProgressMarkerBoolean(const std::string& marker) {
  if (MetaProgressSaveManager::main) {
    MetaProgressSaveManager::main->AddMetaProgressMarker(MetaProgressSaveManager::TranslateStringToMarker(marker));
  }
}

// Shown until the first building marker exists, which FirstBuild sets. With no meta progress
// manager it is shown as well.
void Overworld_Structure::IfFirstShowTut() {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (meta && meta->HasMetaProgressMarker(Marker::firstBuildingBuilt)) return;
  if (auto* tutorials = engine::FindObjectOfType<OverworldTutorials>()) tutorials->ShowTellReza2Tutorial(true);
}

// Turns a placed structure into a built one: it charges the cost, lists the structure, takes its
// cells and plays the effects. The order matters near the end, since the particles must exist
// before PlayPlacementEffects plays them.
void Overworld_Structure::FirstBuild(int additional) {
  for (const auto& callback : Event(onCreateEvent)) callback(*this);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::firstBuildingBuilt);
  if (auto* tutorials = engine::FindObjectOfType<OverworldTutorials>()) tutorials->ShowBuildStoreTutorial(false);
  canConvertBack = true;
  if (Resources* store = Overworld_ResourceManager::Store()) {
    // The factor of -1 turns the cost into a charge on the store.
    Overworld_ResourceManager::ChangeResourceAmountBy(*store, CalculateCosts(additional), -1);
  }
  if (!Listed(this)) structures.push_back(this);
  if (auto* spawner = GetComponentInChildren<Overworld_NPC_Spawner>(true)) spawner->currentTimeToSpawn = 30;
  // Walks a copy, so the NPC list may change while homes are being looked for. The structure has
  // been listed by this point.
  for (Overworld_NPC* npc : std::vector(Overworld_NPC::npcs)) npc->FindHome();
  // From here on the structure counts as paid for and placed. ConvertToBuildingButton and
  // ForceRemoval skip Remove, and so the refund, while this is still true.
  startFromButton = false;
  // Tells the waiting SetupParticleSystem that the particles are made here, so it neither clears
  // nor repeats them.
  firstBuildParticles = true;
  AddToGrid();
  CreatePlacementParticles();
  PlayPlacementEffects();
}

// Undoes what being built gave and took: cells are freed, costs refunded, population withdrawn and
// the destroy callbacks run. It neither destroys the object nor marks it as in removal; the
// callers do what follows.
void Overworld_Structure::Remove() {
  if (InRemoval()) return;
  if (auto* launcher = GetComponent<Overworld_BuildingInterfaceLauncher>(); launcher && launcher->exclamation) {
    engine::Destroy(launcher->exclamation.get());
  }
  RemoveFromGrid();
  if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->RefundCosts(gameObject());
  Resources* store = Overworld_ResourceManager::Store();
  if (populationAdd != 0 && store) {
    // The sign is reversed to take back what the structure added: a populationAdd of 4 becomes a
    // change of -4.
    Overworld_ResourceManager::ChangeResourceAmountBy(*store, Overworld_ResourceManager::ResourceType::Population,
                                                      -populationAdd);
  }
  for (const auto& callback : Event(onDestroyEvent)) callback(*this);
}

// Remove does nothing for a structure already in removal, so it must run before the flag is
// raised. The flag then makes a second call return at once, which prevents a double refund while
// the removal plays.
void Overworld_Structure::NaturalDelete() {
  if (InRemoval()) return;
  Remove();
  inRemoval_ = true;
  removeCoroutine = StartCoroutine(RemoveCoroutine());
}

// Plays the removal out over several frames. The structure stops colliding and gives up its items
// first, then leaves the list, and the object itself goes about a second later, after the
// animation.
engine::Coroutine Overworld_Structure::RemoveCoroutine() {
  for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
    collider->SetEnabled(false);
  }
  if (auto* bridge = GetComponent<DisableWaterTile>()) bridge->ReEnableTile();
  SaveItems();
  engine::SpriteRenderer* shown = nullptr;
  if (transform().childCount() > 0 && transform().GetChild(0)->childCount() > 0) {
    // The renderer on the first grandchild is preferred for the burst; if there is none, the first
    // renderer anywhere below is used.
    shown = transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  if (!shown) shown = GetComponentInChildren<engine::SpriteRenderer>(true);
  if (shown) AddParticles(shown->transform().position(), shown, nullptr);
  PlaySound("destroy" + std::to_string(engine::Random::Cosmetic().Range(1, 3)));
  co_await engine::NextFrame();
  co_await engine::WaitForFixedUpdate();
  // Erased before the map and the buttons are refreshed, so that code walking the list no longer
  // meets it while its animation still runs.
  std::erase(structures, this);
  if (Overworld_Manager::main) Overworld_Manager::main->UpdateMap();
  AddAnimator();
  if (auto* animator = GetComponent<engine::Animator>()) {
    // AddAnimator keeps an animator that is already there, and that one may be switched off, so it
    // is enabled before the trigger is set.
    animator->SetEnabled(true);
    animator->SetTrigger("remove");
  }
  if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->ResetBuildingButtons();
  co_await engine::WaitForSeconds(0.5f);
  co_await engine::WaitForSeconds(0.5f);
  engine::Destroy(&gameObject());
}

// Must run before the object is destroyed, since the contents sit on its components. Each
// component is optional, and a structure without them passes through unchanged.
void Overworld_Structure::SaveItems() {
  if (auto* chest = GetComponent<Overworld_Chest>()) chest->AddAllItemsToInventory();
  if (auto* launcher = GetComponent<Overworld_BuildingInterfaceLauncher>()) launcher->AddAllItemsToInventory();
  if (auto* podium = GetComponent<Overworld_Podium>()) podium->Remove();
}

// Swaps the structure for a button in the catalogue and returns it. If the structure is in
// removal, or the manager or template cannot be found, the result is null and the structure stays
// in town. A null result can also mean that no button was made, and then the structure is gone all
// the same.
Overworld_Button* Overworld_Structure::ConvertToBuildingButton(bool startDrag) {
  if (InRemoval()) return nullptr;
  SaveItems();
  Overworld_BuildingManager* catalogue = Overworld_BuildingManager::main;
  engine::GameObject* source = CatalogueTemplate(gameObject());
  if (!catalogue || !source) return nullptr;
  // The old button of this building is dropped before a new one is made, so the box does not show
  // two for it.
  catalogue->RemoveBuildingButtonIfItExists(source);
  engine::GameObject* made = catalogue->CreateNewBuildingButton(source);
  Overworld_Button* button = made ? made->GetComponent<Overworld_Button>() : nullptr;
  if (button) {
    // The drag passes to the button only if the structure was itself being dragged or built from a
    // click; asking for it is not enough.
    if (startDrag && (isDragging || isBuildingFromSolidClick)) {
      button->StartDrag();
      button->canSwitchMode = false;
    }
    button->isBuildingFromSolidClick = isBuildingFromSolidClick;
  }
  // A structure that came from a button and was not yet built has paid nothing, so there is
  // nothing to refund.
  if (!startFromButton) Remove();
  catalogue->EnableBuildingBox();
  engine::Destroy(&gameObject());
  std::erase(structures, this);  // gone for the recount below, though destroyed at the frame's end
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->CalculatePassiveGenerationRate();
  return button;
}

void Overworld_Structure::ForceRemoval() {
  if (!startFromButton) Remove();
  engine::Debug::Log("Force removal");
  // Hiding the card also resets the tints it put on neighbours, which would otherwise stay after
  // this object is gone.
  HideCard();
  isDragging = false;
  isBuildingFromSolidClick = false;
  // Destroyed directly, without the sound, burst and animation that NaturalDelete goes through.
  engine::Destroy(&gameObject());
}

// ---- cells ----

void Overworld_Structure::GetGridObject() {
  // The list is rebuilt only when it is empty or one of its entries has been destroyed; otherwise
  // the call costs one pass over it.
  const bool intact = !gridObjects.empty() &&
                      std::all_of(gridObjects.begin(), gridObjects.end(), [](const auto& entry) { return bool(entry); });
  if (intact) return;
  gridObjects.clear();
  bool doorTaken = false;
  for (GridObject* entry : gameObject().GetComponentsInChildren<GridObject>(true)) {
    // The door is kept out of the list and handled on its own through doorGridObject. With three
    // ordinary grid objects and a door, the list ends up with three entries.
    if (!doorTaken && doorGridObject && entry == doorGridObject.get()) {
      doorTaken = true;
      continue;
    }
    gridObjects.emplace_back(entry);
  }
}

// The list is refreshed first, so no destroyed entry is left out of the snap. The door needs its
// own call because it is not in the list.
void Overworld_Structure::AddToGrid() {
  GetGridObject();
  for (const auto& entry : gridObjects) {
    if (entry) entry->SnapToGrid();
  }
  if (doorGridObject) doorGridObject->SnapToGrid();
}

void Overworld_Structure::RemoveFromGrid() {
  for (const auto& entry : gridObjects) {
    if (entry) entry->ClearGridPositions();
  }
  if (doorGridObject) doorGridObject->ClearGridPositions();
}

std::vector<Vector2Int> Overworld_Structure::Cells() {
  std::vector<Vector2Int> cells;
  CellsInto(cells);
  return cells;
}

// Clears the caller's vector and fills it with the cells of all grid objects in order. Two objects
// with 2 and 3 cells give 5 entries; repeats are not filtered out and the door's cells are not
// included.
void Overworld_Structure::CellsInto(std::vector<Vector2Int>& out) {
  GetGridObject();
  out.clear();
  for (const auto& entry : gridObjects) {
    if (entry) out.insert(out.end(), entry->gridPositions.begin(), entry->gridPositions.end());
  }
}

// Tests only the position of the structure, not its cells. The limits themselves are inside: x of
// 39.5 is in bounds and 39.6 is not.
bool Overworld_Structure::IsOutOfBOunds() const {
  const Vector3 at = transform().position();
  return at.x < -26 || at.x > 39.5f || at.y < -27 || at.y > 26;
}

std::vector<Overworld_Structure*> Overworld_Structure::StructuresOfType(const Overworld_Structure& structure) {
  return StructuresOfType(structure.gameObject().name);
}

// Both sides go through the same display name conversion, so object names that differ but share a
// display name match. Structures in removal are left out although they may still be listed.
std::vector<Overworld_Structure*> Overworld_Structure::StructuresOfType(const std::string& name) {
  const std::string wanted = Item2::GetDisplayName(name);
  std::vector<Overworld_Structure*> found;
  for (Overworld_Structure* structure : structures) {
    if (!structure->InRemoval() && structure->DisplayName() == wanted) found.push_back(structure);
  }
  return found;
}

// ---- card, tints and reach outline ----

void Overworld_Structure::Interact() {
  if (Overworld_Manager::IsFreeToMove() && !isShowingCard) ShowCard();
}

void Overworld_Structure::OnPressHold(const std::string& keyName) {
  if (keyName == "Interact") Interact();
}

void Overworld_Structure::OnCursorHold() {
  if (!Overworld_Manager::IsFreeToMove() || isShowingCard) return;
  if (DigitalCursor::main && DigitalCursor::main->OverUI()) return;
  if (JoystickInstance::instance && JoystickInstance::instance->joystick &&
      JoystickInstance::instance->joystick->isDragging()) {
    return;
  }
  timeToDisplayCard += engine::Time::deltaTime();
  if (timeToDisplayCard > 0.25f) ShowCard();
}

void Overworld_Structure::OnCursorEnd() { HideCard(); }

void Overworld_Structure::ShowCard() {
  Overworld_Manager* town = Overworld_Manager::main;
  if (isDragging || (town && (town->IsState(Overworld_Manager::State::DESTROYING) ||
                              town->IsState(Overworld_Manager::State::BUILDING)))) {
    return;
  }
  isShowingCard = true;
  if (Overworld_CardManager::main) Overworld_CardManager::main->DisplayCard(*this, nullptr, 0);
  // The reach and the green neighbours belong to this one mode; elsewhere only the card appears.
  if (!town || !town->IsState(Overworld_Manager::State::NewBuildMode)) return;
  for (const Modifier& modifier : modifiers) {
    ShowGrids();
    for (Overworld_Structure* neighbour : GetAdjacentStructures(spacesForExpansion)) {
      // Only neighbours that share a type with the modifier are tinted, so the colour shows which
      // ones this bonus can apply to.
      if (neighbour != this && ShareOverworldTypes(neighbour->structureTypes, modifier.structureTypes)) {
        neighbour->ShowAsColor({0, 1, 0, 1});
      }
    }
  }
}

void Overworld_Structure::HideCard() {
  // Reset even when no card is open, so that several short hovers do not add up to one long one.
  timeToDisplayCard = 0;
  if (!isShowingCard) return;
  HideGrids();
  // The tinted neighbours are not remembered, so every listed structure is set back to white.
  ShowAllAsColor({1, 1, 1, 1});
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
  isShowingCard = false;
  if (auto* circle = GetComponentInChildren<CircleRenderer>(true)) circle->HideCircle();
}

void Overworld_Structure::ShowAsColor(engine::Color color) {
  // Child renderers can be destroyed while the structure lives on. Dead references are dropped
  // first, since the loop below uses each one without a test.
  std::erase_if(renderers, [](const auto& renderer) { return !renderer; });
  if (renderers.empty()) renderers = RefsOf(gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
  for (const auto& renderer : renderers) {
    // Objects tagged as Ignorable keep their own colour, under both the tint and the reset.
    if (renderer->gameObject().tag != "Ignorable") renderer->color = color;
  }
}

void Overworld_Structure::ShowAllAsColor(engine::Color color) {
  for (Overworld_Structure* structure : structures) structure->ShowAsColor(color);
}

void Overworld_Structure::ShowGrids() {
  std::vector<Vector2Int> cells = Cells();
  const std::vector<Vector2Int> reach = GridObject::AdjacentVecs(cells, spacesForExpansion, tagsForExpansion, spacesNearby);
  std::vector<Vector2Int> shown = cells;
  shown.insert(shown.end(), reach.begin(), reach.end());
  shown.insert(shown.end(), cells.begin(), cells.end());
  for (Vector2Int cell : shown) SetupBlock(GridObject::CellToWorld(cell));
  std::vector<Tiler*> squares = gameObject().GetComponentsInChildren<Tiler>(true);
  // Runs only after all the squares have been created, so each tile is set with the complete
  // outline in place.
  for (Tiler* square : squares) square->SetTile();
}

void Overworld_Structure::SetupBlock(Vector2 position) {
  if (!overworldBlankSquarePrefab) return;
  // The squares are made children of the structure, which is how HideGrids finds them again.
  engine::GameObject* square = engine::Instantiate(*overworldBlankSquarePrefab, {position.x, position.y, 0}, 0, &transform());
  square->transform().SetLocalScale({0.99f, 0.99f, 1});
}

// Treats every Tiler under the structure as an outline square, so a structure must not carry
// Tilers of its own.
void Overworld_Structure::HideGrids() {
  for (Tiler* square : gameObject().GetComponentsInChildren<Tiler>(true)) engine::Destroy(&square->gameObject());
}

// ---- effects ----

void Overworld_Structure::CreatePlacementParticles() {
  engine::GameObject* source = CatalogueTemplate(gameObject());
  auto* authored = source ? source->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  if (!authored) return;
  engine::GameObject* copy = engine::Instantiate(authored->gameObject(), &transform());
  copy->transform().SetLocalPosition(authored->transform().localPosition());
  placementParticles = copy->GetComponent<engine::ParticleSystem>();
  // Gone once its burst has played out.
  engine::Destroy(copy, placementParticles->main.duration + placementParticles->main.startLifetime);
}

void Overworld_Structure::PlayPlacementEffects() {
  PlaySound(sfxNameOnPlacement);
  if (auto* animator = GetComponent<engine::Animator>()) animator->Play("structureSpawnIn", 0, 0.5f);
  if (placementParticles) {
    // Cleared before playing, so particles from an earlier run do not mix with the new burst.
    placementParticles->Clear();
    placementParticles->Play();
  }
}

// Makes a burst shaped and coloured like the given sprite. Without a sprite texture there is
// nothing to shape it from and the call does nothing; a null particles argument selects the
// structure's own prefab.
void Overworld_Structure::AddParticles(Vector3 position, engine::SpriteRenderer* spriteRenderer,
                                       engine::GameObject* particles) {
  if (!spriteRenderer || !spriteRenderer->sprite || !spriteRenderer->sprite->texture()) return;
  engine::GameObject* source = particles ? particles : itemDestroyParticlePrefab.get();
  if (!source) return;
  engine::GameObject* burst =
      engine::Instantiate(*source, position, spriteRenderer->transform().rotationZ(), transform().parent());
  auto* system = burst->GetComponent<engine::ParticleSystem>();
  if (!system) return;
  // Keeps the burst at sorting order 2 or above: a sprite at 0 gives 2, and one at 5 gives 5.
  system->sortingOrder = std::max(spriteRenderer->sortingOrder, 2);
  system->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
  system->shape.sprite = spriteRenderer->sprite;
  system->shape.texture = spriteRenderer->sprite->texture();
  system->main.startColor = spriteRenderer->color;
}

// ---- the frame ----

void Overworld_Structure::Update() { DragStep(); }
