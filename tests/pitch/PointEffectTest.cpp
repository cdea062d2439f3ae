// Point texts come from one pool per scene and go back to it once shown.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/TextMesh.h"
#include "game/pitch/PointEffect.h"

namespace velmora {
namespace {

TEST(PointEffect, ShownTextsReturnToThePoolAndAreReused) {
    test::PitchScene s;
    PointEffect* a = PointEffect::NewL(Vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(a, nullptr);
    a->SetText("+16");
    a->SetTextColor(a->colorPoint);
    a->SetDestroyOnEnd();
    PointEffect* b = PointEffect::NewL(Vec3(0.0f));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->textMesh->text, "+16");
    EXPECT_EQ(a->textMesh->color, a->colorPoint);
    EXPECT_EQ(a->transform().position(), Vec3(1.0f, 2.0f, 3.0f));
    PointEffectPool* pool = s.scene().FindObjectOfType<PointEffectPool>(true);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->liveCount(), 2);
    s.Run(PointEffect::SHOW_SECONDS + 0.1f);
    EXPECT_EQ(pool->liveCount(), 1);
    // The next one takes the text that went back, with a fresh look.
    PointEffect* c = PointEffect::NewL(Vec3(0.0f));
    EXPECT_EQ(c, a);
    EXPECT_FALSE(c->usesGradient());
    EXPECT_EQ(pool->items.size(), 2u);
}

TEST(PointEffect, CoinTextsTakeTheGradientsMiddle) {
    test::PitchScene s;
    PointEffect* fx = PointEffect::NewL(Vec3(0.0f));
    fx->SetTextColorGradient(fx->colorCoins);
    EXPECT_TRUE(fx->usesGradient());
    EXPECT_EQ(fx->textMesh->color, fx->colorCoins.Evaluate(0.5f));
}

}  // namespace
}  // namespace velmora
