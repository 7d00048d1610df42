// ModLoader: finding the modpack folders, reading their metadata, loading and unloading their
// items, and the reloads.
#include "mods/mod_loader.h"

#include <regex>

#include "core/langauge_manager.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_log.h"
#include "mods/mod_meta_save.h"
#include "mods/mod_text_gen.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/util/guid.h"
#include "run/game_manager.h"

namespace {

namespace fs = std::filesystem;
using engine::OrderedJson;
using Info = ModLoader::ModpackInfo;

/// The run's loot lists take the mod items in or leave them out.
void RebuildItemLists() {
  // Without a running game there are no loot lists to rebuild.
  if (!GameManager::main) return;
  ModLog::Log("Reloading Item list");
  GameManager::main->BuildItemLists();
  GameManager::main->SetupValidItems();
}

// Accepts http and https in either case, followed by at least one host character and no white
// space anywhere. It checks the form only: the host needs no dot and is not contacted.
bool IsWebAddress(const std::string& address) {
  static const std::regex web(R"(^https?://[^\s/?#]+[^\s]*$)", std::regex::icase);
  return std::regex_match(address, web);
}

}  // namespace

fs::path ModLoader::ModsFolder() { return engine::Application::persistentDataPath() / BASE_DIR; }

// Reads metadata only and loads no items. A pack whose metadata raises an error is logged and left
// out, and the scan goes on with the next folder.
std::vector<std::shared_ptr<Info>>& ModLoader::ScanForModpacks() {
  ModLog::Log("Begin Scanning for Modpacks");
  // Has to be emptied first, because LoadModpackMeta compares each pack with this list and would
  // take a pack's own old record for a duplicate.
  modpacks.clear();
  ModLog::Log("Scanning for Modpacks from Mods Folder");
  const fs::path folder = ModsFolder();
  if (!engine::Directory::Exists(folder)) ModLog::Log("There is no Mods folder at " + folder.string());
  for (const fs::path& pack : engine::Directory::GetDirectories(folder)) {
    const std::string name = pack.filename().string();
    ModLog::Log("Adding " + name);
    try {
      // With `reload` false, text keys still registered from an earlier scan raise an error, which
      // is why ReloadModpacks unloads the packs completely before scanning.
      modpacks.push_back(LoadModpackMeta(folder, name, false, Info::Origin::Folder));
    } catch (const std::exception& error) {
      ModLog::LogError(ModUtils::FullText(error));
    }
  }
  ModLog::Log("Scanning for Zipped Modpacks from Mods Folder");
  for (const fs::path& zip : engine::Directory::GetFiles(folder, "*.zip")) ModLog::Log("Found zipped modpack " + zip.string());
  ModLog::Log("End Scanning for Modpacks");
  return modpacks;
}

// Fills the record step by step and registers the texts last. The record isn't added to `modpacks`
// here; that is left to the caller.
std::shared_ptr<Info> ModLoader::LoadModpackMeta(const fs::path& baseDir, const std::string& directory, bool reload,
                                                 Info::Origin origin) {
  const fs::path folder = baseDir / directory;
  const fs::path path = folder / "modpack.json";
  if (!engine::File::Exists(path)) {
    throw ModUtils::LoadingException(std::string("Modpack has no valid metadata file (") + FILENAME_META + ")" + path.string());
  }
  const std::optional<std::string> text = engine::File::ReadAllText(path);
  if (!text) throw ModUtils::LoadingException(path.string(), std::make_exception_ptr(std::runtime_error("unreadable")));
  const OrderedJson json = ModUtils::ParseJson(*text, path.string());
  if (!json.is_object()) throw ModUtils::ParseException(path.string(), std::make_exception_ptr(std::runtime_error("not an object")));

  auto pack = std::make_shared<Info>();
  pack->baseDir = fs::absolute(folder).lexically_normal().string();
  const OrderedJson* internalName = ModUtils::Member(json, "internal_name");
  // The folder name stands in when the file gives no internal name.
  pack->internalName = ModUtils::IsNullEmpty(internalName) ? directory : ModUtils::CastValue<std::string>(internalName);
  // The pack read first keeps the name. A later one stays in the list with its reason but can't be
  // loaded, and its new unique name keeps searches by internal name from confusing the two.
  for (const auto& other : modpacks) {
    if (other->internalName != pack->internalName) continue;
    const std::string shown = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(other->displayName) : other->displayName;
    pack->loadable = false;
    pack->errorCause = "Modpack is incompatible with \"" + shown + "\"\n\nError: Duplicate Internal Name";
    pack->internalName = engine::Guid::NewGuid();
    break;
  }

  const fs::path icon = folder / "icon.png";
  if (engine::File::Exists(icon)) {
    try {
      // Loaded once just to learn the width, which the second load then takes as its scale: 32 for
      // a 32 pixel icon, 64 for a 64 pixel one.
      engine::SpritePtr probe = ModUtils::LoadNewSprite(icon, 32);
      pack->icon = ModUtils::LoadNewSprite(icon, float(probe->texture()->width()));
    } catch (const std::exception&) {
      // A broken icon refuses the whole pack, whereas a missing one is replaced by the default.
      throw ModUtils::LoadingException("Could not load icon", std::current_exception());
    }
    const int width = pack->icon->texture()->width(), height = pack->icon->texture()->height();
    if (!((width == 32 && height == 32) || (width == 64 && height == 64))) {
      throw ModUtils::SyntaxException("Icon needs to be 32x32 or 64x64 pixels big");
    }
  } else {
    pack->icon = modpackDefaultIcon;
  }

  // Holds a text until the rest of the file has been checked. `value` points into `json`, so an
  // entry must not outlive it.
  struct Text {
    const OrderedJson* value;
    std::string key;
    const char* use;
  };
  std::vector<Text> texts;
  for (const auto& [name, suffix, use, field] :
       {std::tuple{"name", "_name", "Modpack name", &Info::displayName},
        std::tuple{"description", "_desc", "Modpack description", &Info::description},
        std::tuple{"author", "_author", "Modpack author", &Info::author}}) {
    if (const OrderedJson* value = ModUtils::Member(json, name)) {
      // For the folder "Cats" the name gets the key "MP_Cats_name", and `displayName` holds
      // "mp_cats_name". The field is in lower case so that it equals the entry in `keysAdded`,
      // which UnloadModpack compares with it.
      const std::string key = "MP_" + directory + suffix;
      texts.push_back({value, key, use});
      (*pack).*field = engine::Text::ToLower(key);
    }
  }
  if (const OrderedJson* website = ModUtils::Member(json, "website")) {
    const std::string address = ModUtils::CastValue<std::string>(website);
    if (!IsWebAddress(address)) throw ModUtils::ParseException("Modpack Website URL " + address + " is invalid");
    pack->website = address;
  }
  // "version" is read last and wins when both are given. An empty text becomes "1", while a pack
  // with neither keeps the record's "1.0".
  for (const char* key : {"mod_version", "version"}) {
    if (const OrderedJson* version = ModUtils::Member(json, key)) {
      pack->modVersion = ModUtils::CastValue<std::string>(version);
      if (pack->modVersion.empty()) pack->modVersion = "1";
    }
  }
  pack->origin = origin;
  const int pictures = int(engine::Directory::GetFiles(folder, "*.png", engine::SearchOption::AllDirectories).size());
  // The pack's icon is among the files found but isn't counted: five pictures including "icon.png"
  // give 4.
  pack->modCount[Info::ModType::Sprite] = pictures - (engine::File::Exists(icon) ? 1 : 0);
  if (engine::Directory::Exists(folder / "Items")) {
    pack->modCount[Info::ModType::AddItem] =
        int(engine::Directory::GetFiles(folder / "Items", "*.json", engine::SearchOption::AllDirectories).size());
  }
  // Done last, so that a pack refused by one of the checks above leaves no keys in the language
  // tables. Passing the record lets UnloadModpack find the keys later.
  for (const Text& text : texts) AddTextKey(*text.value, text.key, text.use, reload, false, pack.get());
  return pack;
}

// Builds the items, resolves references, rebuilds the loot lists, then saves. Faulty items are
// logged one by one and don't stop the pack.
void ModLoader::LoadModpack(Info& modpack) {
  // A second call does nothing, so items aren't built twice.
  if (modpack.loaded || !modpack.loadable) return;
  const std::string& pack = modpack.internalName;
  ModLog::Log(pack, "", "Loading " + pack);
  const fs::path items = fs::path(modpack.baseDir) / "Items";
  if (engine::Directory::Exists(items) && ModItemLoader::main) {
    ModItemLoader& loader = *ModItemLoader::main;
    ModLog::Log(pack, "", "Begin Loading Items");
    for (const fs::path& file : engine::Directory::GetFiles(items, "*.json", engine::SearchOption::AllDirectories)) {
      try {
        modpack.content.emplace_back(loader.LoadItemFromFile(modpack, file.string()));
      } catch (const std::exception& error) {
        ModLog::LogError(pack, "item", "Cannot create item " + file.string() + " --> " + ModUtils::FullText(error));
      }
    }
    ModLog::Log(pack, "", "End Loading Items");
    ModLog::Log(pack, "", "Begin Resolving Item Placeholders");
    // Every pack's items: a reference of an earlier pack to this one resolves now.
    for (const engine::Ref<Item2>& item : std::vector(loader.modItems)) {
      if (!item) continue;
      try {
        // Entries resolved earlier are skipped. One that still can't be resolved is logged and
        // tried again when the next pack with items loads, which may bring the item it names.
        loader.ResolvePlaceholders(*item);
      } catch (const std::exception& error) {
        ModLog::LogError(pack, "item", "Cannot resolve item placeholder --> " + ModUtils::FullText(error));
      }
    }
    ModLog::Log(pack, "", "End Resolving Item Placeholders");
    // Comes after resolving, so the lists aren't rebuilt while this pack's references are still
    // open.
    RebuildItemLists();
  }
  StartCoroutine(FixRefsLate());
  // Set even if single items failed, and before the save, because `loaded` is one of the fields
  // written to the settings.
  modpack.loaded = true;
  ModLog::Log(pack, "", "Finished Loading " + pack);
  ModMetaSave::SaveModData();
}

// `reloadIntended` promises that the caller will load again or is going away, so nothing is saved.
// `unloadCompletely` also takes the texts registered by the scan.
void ModLoader::UnloadModpack(Info& modpack, bool reloadIntended, bool unloadCompletely) {
  // Stands before the `loaded` test because a pack that was only scanned has registered texts too.
  if (unloadCompletely) {
    for (const std::string& key : modpack.keysAdded) RemoveTextKey(key);
  }
  if (!modpack.loaded) return;
  const std::string& pack = modpack.internalName;
  ModLog::Log(pack, "", "Unoading " + pack);
  for (const engine::Ref<engine::GameObject>& object : modpack.content) {
    // An object in the list may be gone already, hence the test of the reference.
    if (object && object->GetComponent<ModdedItem>() && ModItemLoader::main) ModItemLoader::main->UnloadItem(*object);
  }
  modpack.content.clear();
  for (const std::string& key : modpack.keysAdded) {
    // The pack's own name, description and author stay for the mod screen.
    if (key != modpack.displayName && key != modpack.description && key != modpack.author) RemoveTextKey(key);
  }
  modpack.loaded = false;
  // Saving during a reload would record the pack as unloaded, and ReloadModpacks would then lose
  // the selection it is about to read back.
  if (!reloadIntended) {
    StartCoroutine(FixRefsLate());
    ModMetaSave::SaveModData();
  }
  RebuildItemLists();
  ModLog::Log(pack, "", "Finished Unloading " + pack);
}

// Keeps the pack's own texts, since LoadModpack doesn't read "modpack.json" again and couldn't
// restore them. Changes to that file need ReloadModpacks.
void ModLoader::ReloadModpack(Info& modpack) {
  UnloadModpack(modpack, true, false);
  LoadModpack(modpack);
}

void ModLoader::ReloadModpacks() {
  // Removes all text keys so that the new scan can register them again, and leaves the settings
  // file as it was.
  for (const auto& pack : std::vector(modpacks)) UnloadModpack(*pack, true, true);
  modpacks.clear();
  // Scanning and loading happen within this call, since the coroutine first waits at its very end.
  StartCoroutine(LoadMetaFromSave());
  StartCoroutine(FixRefsLate());
}

engine::Coroutine ModLoader::LoadMetaFromSave() {
  ScanForModpacks();
  for (const Info& saved : ModMetaSave::LoadModData()) {
    engine::Debug::Log("ModLoader: saved modpack " + saved.internalName);
    const auto found = std::find_if(modpacks.begin(), modpacks.end(),
                                    [&](const auto& pack) { return pack->internalName == saved.internalName; });
    // A saved pack whose folder is no longer found is passed over. LoadModpack itself turns away
    // one that isn't loadable.
    if (found != modpacks.end()) LoadModpack(**found);
  }
  dataReady = true;
  StartCoroutine(FixRefsLate());
  // Needed for the case where no saved pack was loaded, as LoadModpack then hasn't saved anything.
  ModMetaSave::SaveModData();
  dataReady = true;
  co_await engine::NextFrame{};
}

// Each load starts its own pass, so loading three packs runs this three times.
engine::Coroutine ModLoader::FixRefsLate() {
  for (int i = 0; i < 5; ++i) co_await engine::WaitForEndOfFrame{};
  // Fetched after the wait, because either object may have appeared or gone during those frames.
  ModItemLoader* items = ModItemLoader::main;
  ModTextGen* generator = ModTextGen::main;
  if (!items || !generator) co_return;
  ModLog::Log("Begin Generating Card Text");
  // The cards exist only for this pass: the descriptions are worked out between SetupCards and
  // DestroyCards.
  generator->SetupCards();
  // A fault of one item ends this pass here; the engine logs it.
  for (const engine::Ref<Item2>& item : std::vector(items->modItems)) {
    if (item) generator->DetectEmptyDescriptions(*item);
  }
  generator->DestroyCards();
  ModLog::Log("End Generating Card Text");
  // Follows the loop so that the items' missing descriptions have been dealt with first.
  items->ResolveCreateEffectDescriptions(false);
}

void ModLoader::OnDestroy() {
  languageTerms.clear();
  for (const auto& pack : std::vector(modpacks)) {
    try {
      // Passing true for `reloadIntended` keeps the saved selection for the next start and avoids
      // starting a coroutine on an object that is being destroyed.
      UnloadModpack(*pack, true, false);
    } catch (const std::exception&) {
      // Going away: one pack's fault does not keep the others loaded.
    }
  }
  // Another loader that never became the live one must not clear the pointer.
  if (main == this) main = nullptr;
}
