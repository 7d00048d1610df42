// The bag's frame meets its squares' edges for every hero: at the start of a run, and after a
// level-up has grown the bag with squares chosen by clicks. The free-form bag keeps one frame
// of fixed size around its centre.
#include <algorithm>
#include <sstream>

#include "backpack/grid_extension.h"
#include "backpack/grid_square.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "battle_scene.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"

namespace scenario {
namespace {

using Name = Character::CharacterName;

struct Box {
  float left = 999, right = -999, bottom = 999, top = -999;
};

/// The squares' outer edges, in world units.
Box SquaresOf(const ModularBackpack& frame) {
  Box box;
  for (const engine::Transform* child : frame.gridParent->children()) {
    if (!child->gameObject().CompareTag("GridSquare") || !child->gameObject().activeInHierarchy()) continue;
    const Vector2 at = child->position();
    box = {std::min(box.left, at.x - 0.5f), std::max(box.right, at.x + 0.5f), std::min(box.bottom, at.y - 0.5f),
           std::max(box.top, at.y + 0.5f)};
  }
  return box;
}

/// What a frame piece covers, in world units.
Box PieceOf(const engine::SpriteRenderer& piece) {
  const Vector2 at = piece.transform().position();
  const Vector2 half = piece.size * 0.5f;
  return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

/// "" when the straps meet the edges of `inner` and the cloth behind covers it just; else where not.
std::string Misfit(const ModularBackpack& frame, const Box& inner) {
  std::ostringstream out;
  const auto meet = [&](const char* what, float edge, float squares) {
    if (std::abs(edge - squares) > 0.01f) out << what << " at " << edge << " instead of " << squares << "; ";
  };
  const Box left = PieceOf(*frame.leftRenderer), right = PieceOf(*frame.rightRenderer);
  const Box top = PieceOf(*frame.topRenderer), bottom = PieceOf(*frame.bottomRenderer);
  const Box cloth = PieceOf(*frame.backgroundRenderer);
  meet("the left strap's inner edge", left.right, inner.left);
  meet("the right strap's inner edge", right.left, inner.right);
  meet("the top strap's lower edge", top.bottom, inner.top);
  meet("the bottom strap's upper edge", bottom.top, inner.bottom);
  meet("the top strap's left end", top.left, inner.left);
  meet("the top strap's right end", top.right, inner.right);
  meet("the cloth's left edge", cloth.left, inner.left);
  meet("the cloth's right edge", cloth.right, inner.right);
  meet("the cloth's lower edge", cloth.bottom, inner.bottom);
  meet("the cloth's upper edge", cloth.top, inner.top);
  for (const Box* side : {&left, &right}) {
    if (side->bottom > bottom.top || side->top < top.top) out << "a side strap does not reach from the bottom strap to the top's top; ";
  }
  return out.str();
}

class BagFrame : public BattleScene {
 protected:
  static ModularBackpack& Frame() { return *engine::FindObjectOfType<ModularBackpack>(); }
  /// The squares' box, or for the free-form bag the fixed area its frame stands around.
  static Box Inner(Name hero) {
    if (hero != Name::Vaduzur) return SquaresOf(Frame());
    const Vector2 centre = Frame().gridParent->position();
    return {centre.x - 5.5f, centre.x + 5.5f, centre.y - 2.5f, centre.y + 2.5f};
  }
  static std::string Fit(Name hero) { return Misfit(Frame(), Inner(hero)); }
};

TEST_F(BagFrame, EveryHerosFrameMeetsTheEdgesOfItsSquaresFromTheStart) {
  for (Name hero : {Name::Dadod, Name::Vaduzur, Name::Zodo, Name::VE8, Name::Zuvizuvu}) {
    SCOPED_TRACE(static_cast<int>(hero));
    Open({hero, {"Rat"}});
    engine.RunSeconds(0.5f);
    EXPECT_EQ(Fit(hero), "");
  }
}

TEST_F(BagFrame, TheFrameMeetsTheBagGrownByALevelUp) {
  ASSERT_NO_FATAL_FAILURE(WinAFightWorthALevelUp());
  ClickButton(*run->afterBattleButton);
  LevelUpManager& levelUp = *LevelUpManager::main;
  ASSERT_TRUE(levelUp.levelingUp);
  engine.RunSeconds(1);
  // The new squares on one side of the bag, the frame then lopsided if it kept the old span.
  const int granted = levelUp.numberToUnlock;
  ASSERT_GT(granted, 0);
  for (int pick = 0; pick < granted; ++pick) {
    GridExtension* rightMost = nullptr;
    for (GridExtension* candidate : GridExtension::gridExtensions) {
      if (candidate->selected || !candidate->gameObject().activeInHierarchy()) continue;
      if (!rightMost || candidate->transform().position().x > rightMost->transform().position().x) rightMost = candidate;
    }
    ASSERT_TRUE(rightMost);
    Press(rightMost->transform().position());
    Release();
    ASSERT_TRUE(rightMost->selected);
  }
  const Box before = SquaresOf(Frame());
  ClickButton(*levelUp.button);
  engine.RunSeconds(1);
  const Box after = SquaresOf(Frame());
  EXPECT_GT(after.right, before.right) << "the bag grew to the right";
  EXPECT_EQ(Fit(Name::Dadod), "");
}

}  // namespace
}  // namespace scenario
