// Point texts come from one pool per scene and go back to it once shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// Texts shown together at one place climb over each other instead of running into one
// blob ("+2+2+27"); one elsewhere stays where it was put.
TEST(PointEffect, TextsShownTogetherStackUpwards) {
    test::PitchScene s;
    const Vec3 at(0.0f, 2.0f, 0.0f);
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) heights.push_back(PointEffect::NewL(at)->transform().position().y);
    std::sort(heights.begin(), heights.end());
    EXPECT_FLOAT_EQ(heights[0], at.y);
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i] - heights[i - 1], PointEffect::LINE);
    EXPECT_EQ(PointEffect::NewL(Vec3(5.0f, 2.0f, 0.0f))->transform().position().y, 2.0f);
}

// A text pops in, rises and has faded out by the time it goes back to the pool.
TEST(PointEffect, ATextPopsRisesAndFades) {
    test::PitchScene s;
    PointEffect* fx = PointEffect::NewL(Vec3(0.0f, 1.0f, 0.0f));
    fx->SetCoins(40);
    EXPECT_EQ(fx->text(), "+40");
    EXPECT_TRUE(fx->showsCoin());
    float biggest = 0.0f;
    for (int i = 0; i < 12; ++i) {
        s.Frame();
        biggest = std::max(biggest, fx->transform().localScale.x);
    }
    EXPECT_GT(biggest, 1.1f) << "no pop";
    EXPECT_GT(fx->transform().position().y, 1.05f) << "no rise";
    EXPECT_FLOAT_EQ(fx->textMesh->color.a, 1.0f) << "fading too early";
    s.Run(PointEffect::SHOW_SECONDS - 0.25f);
    EXPECT_LT(fx->textMesh->color.a, 0.5f) << "still solid just before it goes";
    EXPECT_NEAR(fx->transform().localScale.x, 1.0f, 1e-3f) << "the pop never settles";
    // A plain text taken from the pool next shows no coin.
    s.Run(0.4f);
    EXPECT_FALSE(PointEffect::NewL(Vec3(0.0f))->showsCoin());
}

}  // namespace
}  // namespace velmora
