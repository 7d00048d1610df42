// The hero on the combat line shows its own authored figure, and the figure's collider, which
// takes the drags along the line, covers that picture.
#include <set>

#include "app/hero_figure.h"
#include "battle_scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace scenario {
namespace {

using Name = Character::CharacterName;

TEST_F(BattleScene, EachHeroStandsOnTheLineAsItsOwnFigure) {
  std::set<const engine::Sprite*> figures;
  for (Name chosen : {Name::Dadod, Name::Vaduzur, Name::Zodo, Name::VE8, Name::Zuvizuvu}) {
    SCOPED_TRACE(static_cast<int>(chosen));
    Open({chosen, {"Rat"}});
    const engine::Transform& figure = *hero->playerSpritePositionTransform;
    const engine::SpritePtr authored = app::HeroFigure::AuthoredFigure(chosen);
    ASSERT_TRUE(authored) << "every hero has a figure";
    // The line stands the hero for a figure of 24 by 32 texels, its feet on the ground.
    EXPECT_EQ(authored->size(), (Vector2{1.5f, 2}));
    EXPECT_EQ(figure.gameObject().GetComponent<engine::SpriteRenderer>()->sprite, authored);
    EXPECT_EQ(figure.gameObject().GetComponent<engine::BoxCollider2D>()->size(), authored->size());
    figures.insert(authored.get());
  }
  EXPECT_EQ(figures.size(), 5u) << "no two heroes share a figure";
}

}  // namespace
}  // namespace scenario
