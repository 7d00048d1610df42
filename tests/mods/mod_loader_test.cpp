// The modpack manager: which folders of "Mods/" are listed and why one is not, what a pack's
// record shows, and packs whose items name each other's.
#include "core/pixel_art_sprites.h"
#include "mods/modded_item.h"
#include "platform/render/texture.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using Info = ModLoader::ModpackInfo;

// Tests here build their packs as real folders on disk and then read back what `mods` makes of
// them. The order is fixed: write the metadata and files, call ScanForModpacks, and only then read
// mods->modpacks or load a record from it. The helpers differ only in what they write, so a test
// can mix them within one pack folder.
class ModLoaderTest : public ModsTest {
 protected:

  static fs::path Folder(const std::string& name) { return DataFolder() / "Mods" / name; }
  static void Meta(const std::string& folder, const std::string& json) {
    engine::File::WriteAllText(Folder(folder) / "modpack.json", json);
  }
  // Encodes a real texture, so the file decodes as a PNG and its side length is the property under
  // test. The parent folders are made first, which lets a test name a nested path such as
  // "Items/deep/c.png" directly.
  static void Png(const fs::path& path, int side) {
    fs::create_directories(path.parent_path());
    engine::Texture2D picture(side, side);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    engine::File::WriteAllBytes(path, png);
  }
  /// Whether a mod log line of the test holds the fragment.
  bool Logged(const std::string& fragment) const { return log.Contains(fragment); }
  // Searches by internal name, so callers do not depend on the scan order. A pack whose metadata
  // gives no "internal_name" is found under its folder name: "named" for the pack called "Named
  // Pack". The result is null when nothing matches, so a caller that dereferences it at once
  // relies on the pack being listed.
  std::shared_ptr<Info> Listed(const std::string& internalName) const {
    for (const auto& pack : mods->modpacks) {
      if (pack->internalName == internalName) return pack;
    }
    return nullptr;
  }
};

TEST_F(ModLoaderTest, AFolderWhoseMetadataCannotBeReadIsNotListedAndTheLogSaysWhy) {
  fs::create_directories(Folder("nometa"));
  Meta("bigicon", R"({"name": "Big icon"})");
  // 48 lies between the two accepted sides, 32 and 64. The bad icon costs the pack its whole
  // listing, not just its picture.
  Png(Folder("bigicon") / "icon.png", 48);
  Meta("badsite", R"({"website": "ftp://example.com"})");
  Meta("good", R"({"name": "Good", "website": "https://example.com/pack"})");
  mods->ScanForModpacks();
  // Stops the test here on a wrong count, since the next lines index element 0.
  ASSERT_EQ(mods->modpacks.size(), 1u);
  EXPECT_EQ(mods->modpacks[0]->internalName, "good");
  EXPECT_EQ(mods->modpacks[0]->website, "https://example.com/pack");
  // The message and the path are joined without a blank, and the path is the full one of the
  // missing file.
  EXPECT_TRUE(Logged("Modpack has no valid metadata file (/modpack.json)" + (Folder("nometa") / "modpack.json").string()));
  EXPECT_TRUE(Logged("Icon needs to be 32x32 or 64x64 pixels big"));
  EXPECT_TRUE(Logged("Modpack Website URL ftp://example.com is invalid"));
}

TEST_F(ModLoaderTest, TheVersionIsTheLastVersionKeyGivenAndOneWhenEmpty) {
  struct Case {
    const char* meta;
    const char* version;
  };
  // A missing key and an empty one differ: `{}` gives "1.0", while an empty "version" gives "1".
  // With both keys present the later one in the text wins, here "3" over "2.1".
  for (const Case& c : {Case{R"({})", "1.0"}, Case{R"({"version": ""})", "1"},
                        Case{R"({"mod_version": "2.1", "version": "3"})", "3"}, Case{R"({"mod_version": "2.1"})", "2.1"}}) {
    fs::remove_all(Folder("pack"));
    Meta("pack", c.meta);
    mods->ScanForModpacks();
    // The list still holds one pack on the fourth scan, so a scan replaces the earlier result
    // instead of adding to it.
    ASSERT_EQ(mods->modpacks.size(), 1u) << c.meta;
    EXPECT_EQ(mods->modpacks[0]->modVersion, c.version) << c.meta;
  }
}

TEST_F(ModLoaderTest, ASecondPackOfTheSameInternalNameIsListedButCannotLoad) {
  Meta("a_first", R"({"internal_name": "same", "name": "First Pack"})");
  Meta("b_second", R"({"internal_name": "same", "name": "Second Pack"})");
  mods->ScanForModpacks();
  ASSERT_EQ(mods->modpacks.size(), 2u);
  EXPECT_TRUE(mods->modpacks[0]->loadable);
  // A reference to the listed record itself, so the check after LoadModpack sees any change the
  // call makes to it.
  const Info& second = *mods->modpacks[1];
  EXPECT_FALSE(second.loadable);
  // "same" has 4 characters. The 36 expected here, the length of a GUID with its hyphens (32
  // digits and 4 hyphens), show that the second record was given another name, which keeps
  // internal names distinct.
  EXPECT_EQ(second.internalName.size(), 36u);
  EXPECT_TRUE(second.errorCause.ends_with("Error: Duplicate Internal Name")) << second.errorCause;
  mods->LoadModpack(*mods->modpacks[1]);
  EXPECT_FALSE(second.loaded);
}

TEST_F(ModLoaderTest, TheRecordCountsItemFilesAndPicturesButNotTheIcon) {
  Meta("counted", R"({"name": "Counted"})");
  Png(Folder("counted") / "icon.png", 32);
  for (const char* picture : {"a.png", "Items/b.png", "Items/deep/c.png"}) Png(Folder("counted") / picture, 16);
  // The files hold only "{}", so the count goes by the files present and not by whether they
  // describe a usable item.
  for (const char* file : {"Items/one.json", "Items/deep/two.json"}) engine::File::WriteAllText(Folder("counted") / file, "{}");
  mods->ScanForModpacks();
  ASSERT_EQ(mods->modpacks.size(), 1u);
  // operator[] adds a zero entry for a missing type, so the absence of AddEnemy below is asked
  // with contains instead.
  EXPECT_EQ(mods->modpacks[0]->modCount[Info::ModType::AddItem], 2);
  // One picture lies beside the metadata, one in "Items" and one a level deeper; the fourth PNG,
  // icon.png, is left out.
  EXPECT_EQ(mods->modpacks[0]->modCount[Info::ModType::Sprite], 3);
  EXPECT_FALSE(mods->modpacks[0]->modCount.contains(Info::ModType::AddEnemy));
  EXPECT_EQ(mods->modpacks[0]->icon->texture()->width(), 32);
}

TEST_F(ModLoaderTest, AnItemFileLinkedFromOutsideThePackIsNeitherCountedNorRead) {
  Meta("linked", R"({"name": "Linked"})");
  const fs::path outside = DataFolder() / "elsewhere";
  // A complete item, so following either link would leave an entry in modItems and not merely a
  // parse error.
  engine::File::WriteAllText(outside / "secret.json", R"({"name": "Secret", "shape": ["X"], "type": ["Weapon"]})");
  // Creating a symlink makes no parent folders, so "Items" must exist before the two links are
  // placed in it.
  fs::create_directories(Folder("linked") / "Items");
  fs::create_directory_symlink(outside, Folder("linked") / "Items" / "out");
  fs::create_symlink(outside / "secret.json", Folder("linked") / "Items" / "secret.json");
  mods->ScanForModpacks();
  ASSERT_EQ(mods->modpacks.size(), 1u);
  EXPECT_EQ(mods->modpacks[0]->modCount[Info::ModType::AddItem], 0);
  // Loading is checked apart from the count, as a count of zero alone would not show that the load
  // passes over the links too.
  mods->LoadModpack(*mods->modpacks[0]);
  EXPECT_TRUE(items->modItems.empty());
}

TEST_F(ModLoaderTest, AnItemNamingAnotherPacksItemResolvesWhenThatPackLoads) {
  Meta("archer", R"({"name": "Archer"})");
  engine::File::WriteAllText(Folder("archer") / "Items" / "bow.json",
                             R"({"name": "Bow", "shape": ["X"], "type": ["Weapon"],
                                 "create_effects": [{"trigger": "onCombatStart", "type": "inOpenSpace",
                                   "create_items": ["Arrow"], "number_of_items": 1}]})");
  Meta("fletcher", R"({"name": "Fletcher"})");
  engine::File::WriteAllText(Folder("fletcher") / "Items" / "arrow.json", R"({"name": "Arrow", "shape": ["X"], "type": ["Weapon"]})");
  mods->ScanForModpacks();
  // Archer has to load first: its "Arrow" is then registered nowhere, and a placeholder takes the
  // item's place in the effect.
  mods->LoadModpack(*Listed("archer"));
  EXPECT_TRUE(Logged("Cannot resolve item placeholder --> "));
  // Items are registered under pack name, "###" and item name, in lower case. The reference is
  // kept across the second load, so the last check reads the same bow.
  Item2& bow = *items->modItemLookup.at("archer###bow");
  ASSERT_EQ(bow.createEffects.size(), 1u);
  ASSERT_EQ(bow.createEffects[0]->itemsToCreate.size(), 1u);
  EXPECT_TRUE(bow.createEffects[0]->itemsToCreate[0]->GetComponent<ModdedItem>()->placeholder.starts_with("knw###"));

  mods->LoadModpack(*Listed("fletcher"));
  // Compares addresses: the slot now holds the registered arrow's own game object, neither the
  // placeholder nor a copy.
  EXPECT_EQ(bow.createEffects[0]->itemsToCreate[0].get(), &items->modItemLookup.at("fletcher###arrow")->gameObject());
}

TEST_F(ModLoaderTest, AReferenceWithItsPackIsLookedUpUnderThatPackOnly) {
  Meta("archer", R"({"name": "Archer"})");
  engine::File::WriteAllText(Folder("archer") / "Items" / "bow.json",
                             R"({"name": "Bow", "shape": ["X"], "type": ["Weapon"],
                                 "create_effects": [{"trigger": "onCombatStart", "type": "inOpenSpace",
                                   "create_items": [{"mypack": "Arrow"}], "number_of_items": 1}]})");
  // Without this file the reference would fail for want of any Arrow at all; with it, the failure
  // shows that the pack named in the reference is respected.
  engine::File::WriteAllText(Folder("archer") / "Items" / "arrow.json", R"({"name": "Arrow", "shape": ["X"], "type": ["Weapon"]})");
  mods->ScanForModpacks();
  mods->LoadModpack(*Listed("archer"));
  // The pack's own Arrow is not "mypack###arrow".
  EXPECT_TRUE(Logged("Bow (Modded Item) will not work! arrow is not a valid item"));
}

TEST_F(ModLoaderTest, APlainUnloadKeepsThePacksNameAndAFullReloadRegistersItAgain) {
  Meta("named", R"({"name": "Named Pack"})");
  mods->ScanForModpacks();
  Info& pack = *Listed("named");
  mods->LoadModpack(pack);
  mods->UnloadModpack(pack, false, false);
  // The name is read by the key in displayName, which stays in the english table after this kind
  // of unload.
  EXPECT_EQ(mods->languageTerms["english"][pack.displayName], "Named Pack");
  mods->ReloadModpacks();
  // The record is looked up afresh instead of through `pack`, so the check does not depend on the
  // reload keeping the old record alive.
  ASSERT_TRUE(Listed("named"));
  EXPECT_EQ(mods->languageTerms["english"][Listed("named")->displayName], "Named Pack");
}

TEST_F(ModLoaderTest, WithoutAModsFolderTheListIsEmptyAndTheLogSaysSo) {
  fs::remove_all(DataFolder() / "Mods");
  EXPECT_TRUE(mods->ScanForModpacks().empty());
  EXPECT_TRUE(Logged("There is no Mods folder"));
}

}  // namespace
}  // namespace mods_test
