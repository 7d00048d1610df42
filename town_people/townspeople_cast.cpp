/*
 * Places the authored townspeople, one for each file in the townspeople folder. Each document is
 * first read into a CastRecord, with conversations resolved by name and nested records for shop
 * and gifts, and only then does Make build the person. Readers signal a bad value by throwing,
 * which stops that document before any of its objects exist. Listeners that outlive the reading
 * hold their own copies of the data and weak references to the components they use.
 */
#include "town_people/townspeople_cast.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "platform/core/application.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/json/json_folder.h"
#include "platform/render/sprite_renderer.h"
#include "saves/meta_progress_condition_reader.h"
#include "saves/meta_progress_marker_names.h"
#include "town/overworld_animations_manager.h"
#include "town/overworld_inventory_manager.h"
#include "town/store_template_readers.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_gift_receiver.h"
#include "town_people/npc_phase_names.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"

namespace TownspeopleCast {
namespace {

using engine::GameObject;
using engine::OrderedJson;
using Fields = authored::Fields;

// The lookup happens while reading, so a misspelt conversation name refuses the file at once
// instead of leaving a person with nothing to say.
std::shared_ptr<engine::DialogueGraph> Graph(const OrderedJson& value) {
  const std::string name = value.get<std::string>();
  std::shared_ptr<engine::DialogueGraph> graph = GameConversations().Get(name);
  if (!graph) throw std::invalid_argument("no conversation named \"" + name + "\"");
  return graph;
}

Overworld_NPC::DialogueGraphInstance ReadInstance(const OrderedJson& json) {
  Overworld_NPC::DialogueGraphInstance entry;
  Fields fields(json);
  fields.With("graph", [&](const OrderedJson& v) { entry.graph = Graph(v); });
  fields.Read("forcedConversation", entry.forcedConversation);
  fields.Read("cannotBeReplayed", entry.cannotBeReplayed);
  fields.With("conditions", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& c, size_t) { entry.conditions.push_back(ReadMetaProgressCondition(c)); });
  });
  fields.Done();
  // Checked after Done, so an entry that has conditions but no "graph" key is refused rather than
  // kept as an empty conversation.
  if (!entry.graph) throw std::invalid_argument("an alternate conversation needs a graph");
  return entry;
}

/// One answer to a gift: its line (a key) and what it does: markers to set, an emote to show.
struct GiftAnswer {
  std::string giftName, responseText;
  std::vector<MetaProgressRecords::MetaProgressMarker> markers;
  // Empty when the file names no emote, and the answer then shows none.
  std::optional<Overworld_Animations_Manager::Animation_Type> emote;
};

// The answers to particular gifts, and the line kept for a gift that none of them covers.
struct GiftRecord {
  std::vector<GiftAnswer> giftActions;
  std::string noResponseText;
};

GiftAnswer ReadGiftAnswer(const OrderedJson& json) {
  GiftAnswer answer;
  Fields fields(json);
  fields.Read("giftName", answer.giftName);
  fields.Read("responseText", answer.responseText);
  fields.ReadEnums("markers", answer.markers);
  // Read through With because the target is optional: it gets a value only when the key is there.
  fields.With("emote", [&](const OrderedJson& v) { answer.emote = ReadEnum<Overworld_Animations_Manager::Animation_Type>(v); });
  fields.Done();
  // The name is what ties an answer to its gift, so an answer without one could not be told apart.
  if (answer.giftName.empty()) throw std::invalid_argument("a gift answer needs a giftName");
  return answer;
}

GiftRecord ReadGiftRecord(const OrderedJson& json) {
  GiftRecord gifts;
  Fields fields(json);
  fields.With("giftActions", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& entry, size_t) { gifts.giftActions.push_back(ReadGiftAnswer(entry)); });
  });
  fields.Read("noResponseText", gifts.noResponseText);
  fields.Done();
  return gifts;
}

/// The gift receiver with its answers, and its authored binding to the person's conversations:
/// a talk forgets the storage's last pick, and the end of the conversation hands over the item
/// the player picked in the storage meanwhile (a conversation of theirs that asks for one).
void AddGiftReceiver(const GiftRecord& gifts, Overworld_NPC& npc) {
  auto* receiver = npc.gameObject().AddComponent<Overworld_GiftReceiver>();
  receiver->noResponseText = gifts.noResponseText;
  // The listeners below may run long after this function has returned, so they hold a reference
  // they can test instead of the bare pointer.
  const engine::Ref<Overworld_GiftReceiver> self(receiver);
  for (const GiftAnswer& answer : gifts.giftActions) {
    Overworld_GiftReceiver::GiftAction action;
    action.giftName = answer.giftName;
    action.responseText = answer.responseText;
    // The answer is captured by value. The record it comes from lives only while its file is being
    // placed, and a captured reference would dangle by the time a gift is given.
    action.action.AddPersistentListener([self, answer] {
      if (!self) return;
      for (const auto marker : answer.markers) self->MarkMetaProgress(marker);
      // The markers are set even when there is no animations manager; only the emote is skipped.
      if (answer.emote && Overworld_Animations_Manager::main) Overworld_Animations_Manager::main->ShowAnimation(*answer.emote);
    });
    receiver->giftActions.push_back(std::move(action));
  }
  // Clearing at the start of a talk means that an item picked before it cannot be handed over at
  // its end.
  npc.onTalk.AddPersistentListener([] {
    if (Overworld_InventoryManager::main) Overworld_InventoryManager::main->ClearItem();
  });
  npc.onConversationEnd.AddPersistentListener([self] {
    Overworld_InventoryManager* storage = Overworld_InventoryManager::main;
    // Most endings stop here: with nothing picked during the talk, there is no gift to give.
    if (!self || !storage || !storage->chosenItem) return;
    // The item is kept in a local reference first, because ClearItem drops the storage's pick.
    // Clearing before ReceiveGift also means that the same pick is not still waiting while the
    // gift is being answered.
    const engine::Ref<Item2> given = storage->chosenItem;
    storage->ClearItem();
    self->ReceiveGift(*given);
  });
}

/// What one file authors of its townsperson.
struct CastRecord {
  std::string name, sprite, portrait;
  engine::Vector2 position, feet{0, -0.4f};
  // Speed is in units a second, and 1.5 makes a townsperson much slower than the avatar's default
  // of 5.
  float speed = 1.5f, voicePitch = 1, radius = 5;
  Character::CharacterName characterName = Character::CharacterName::Any;
  std::shared_ptr<engine::DialogueGraph> defaultDialogueGraph;
  std::vector<std::shared_ptr<engine::DialogueGraph>> randomlySelectedDialogueGraphs;
  std::vector<Overworld_NPC::DialogueGraphInstance> alternateDialogueGraphs;
  std::string homeStructureType;
  // The phases a person may be in unless the file says otherwise.
  std::vector<Overworld_NPC::Phase> validPhases{Overworld_NPC::Phase::Idle,          Overworld_NPC::Phase::Moving,
                                                Overworld_NPC::Phase::LeaveBuilding, Overworld_NPC::Phase::EnterBuilding,
                                                Overworld_NPC::Phase::Talking,       Overworld_NPC::Phase::Waiting};
  // Becomes the person's startingPhase, not the phase it is in at the moment of making.
  Overworld_NPC::Phase phase = Overworld_NPC::Phase::Idle;
  bool canTeleport = false, canViewCard = true;
  // These two stay empty when the file lacks their sections, and Make then adds no shop or gift
  // receiver.
  std::optional<TownTemplates::ShopKeeperRecord> shopKeeper;
  std::optional<GiftRecord> giftReceiver;
};

// Reads and checks a whole document without making anything in the scene. Conversations,
// alternates, shop and gifts are read by their own functions, and an exception from any of them
// leaves this one too, so the caller gets a complete record or none.
CastRecord ReadRecord(const OrderedJson& json) {
  CastRecord r;
  Fields fields(json);
  fields.Read("name", r.name);
  fields.ReadVector("position", r.position);
  fields.Read("sprite", r.sprite);
  fields.Read("portraitSprite", r.portrait);
  fields.Read("speed", r.speed);
  fields.ReadVector("feetOffset", r.feet);
  fields.Read("voicePitch", r.voicePitch);
  fields.Read("characterName", r.characterName);
  fields.With("defaultDialogueGraph", [&](const OrderedJson& v) { r.defaultDialogueGraph = Graph(v); });
  fields.With("randomlySelectedDialogueGraphs", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& g, size_t) { r.randomlySelectedDialogueGraphs.push_back(Graph(g)); });
  });
  fields.With("alternateDialogueGraphs", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& e, size_t) { r.alternateDialogueGraphs.push_back(ReadInstance(e)); });
  });
  fields.Read("homeStructureType", r.homeStructureType);
  fields.Read("radius", r.radius);
  fields.ReadEnums("validPhases", r.validPhases);
  fields.Read("phase", r.phase);
  fields.Read("canTeleport", r.canTeleport);
  fields.Read("canViewCard", r.canViewCard);
  fields.With("shopKeeper", [&](const OrderedJson& v) { r.shopKeeper = TownTemplates::ReadShopKeeperRecord(v); });
  fields.With("giftReceiver", [&](const OrderedJson& v) { r.giftReceiver = ReadGiftRecord(v); });
  fields.Done();
  // The name becomes the scene object's name, so it is the one field checked here for being empty.
  if (r.name.empty()) throw std::invalid_argument("a townsperson needs a name");
  return r;
}

/// Made in the scene only once the whole file has read, so that a refused one leaves nothing.
GameObject* Make(const CastRecord& r, engine::Transform* parent, const TownWalkerParts::TownspersonLook& look) {
  GameObject* person = GameObject::Create(r.name, parent);
  person->transform().SetPosition({r.position.x, r.position.y, 0});
  auto* renderer = GameObject::Create("Sprite", &person->transform())->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = PixelArtSprites::Get(r.sprite);
  renderer->sortingOrder = 10;
  // The follower has to exist before AddTownsperson, which takes it as an argument and shares its
  // target.
  Overworld_FollowAStarPath& walker = TownWalkerParts::AddWalker(*person, r.speed, r.feet);
  Overworld_NPC& npc = TownWalkerParts::AddTownsperson(*person, walker, look);
  npc.voicePitch = r.voicePitch;
  // An empty portrait name gives a null sprite without asking the sprite library for an empty
  // name.
  npc.portraitSprite = r.portrait.empty() ? nullptr : PixelArtSprites::Get(r.portrait);
  npc.characterName = r.characterName;
  npc.defaultDialogueGraph = r.defaultDialogueGraph;
  npc.randomlySelectedDialogueGraphs = r.randomlySelectedDialogueGraphs;
  npc.alternateDialogueGraphs = r.alternateDialogueGraphs;
  npc.homeStructureType = r.homeStructureType;
  npc.radius = r.radius;
  npc.validPhases = r.validPhases;
  npc.startingPhase = r.phase;
  npc.canTeleport = r.canTeleport;
  npc.canViewCard = r.canViewCard;
  // The optional parts come last, when the person and its Overworld_NPC are complete;
  // AddGiftReceiver hooks into that component's talk and conversation events.
  if (r.shopKeeper) r.shopKeeper->AddTo(*person);
  if (r.giftReceiver) AddGiftReceiver(*r.giftReceiver, npc);
  return person;
}

}  // namespace

// ReadRecord finishes before Make is entered, as its result is Make's argument, so a throwing
// document adds neither a scene object nor an entry to the list. The pointers come back in the
// order the folder's files are read, and Install makes no use of them.
std::vector<GameObject*> Place(engine::Transform* parent, const TownWalkerParts::TownspersonLook& look) {
  std::vector<GameObject*> placed;
  engine::ReadJsonFolder(engine::Application::contentPath() / "townspeople", "Townsperson",
                         [&](const OrderedJson& document) { placed.push_back(Make(ReadRecord(document), parent, look)); });
  return placed;
}

}  // namespace TownspeopleCast
