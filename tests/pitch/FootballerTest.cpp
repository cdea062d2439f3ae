// The footballer figure: where its poses put the feet and hands, and its colours.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "game/match/MatchAnimations.h"
#include "game/pitch/Footballer.h"

namespace velmora {
namespace {

struct Figure {
    Engine engine;
    GameObject* holder = engine.scene().CreateObject("Player");
    Footballer* f = nullptr;
    explicit Figure(FootballerRole role, FootballerKit kit = {}) {
        f = Footballer::Build(engine.scene(), *holder, kit, role);
    }
    // Shows a state's pose at once, as the figure settles on it after the blend.
    void Show(std::string_view state, float t, int direction = 0) {
        const Footballer::Pose p = Footballer::PoseFor(f->role, state, t, direction);
        for (size_t i = 0; i < Footballer::BONE_COUNT; ++i) f->bones[i]->transform().localRotation = Euler(p.angles[i]);
        Transform& hips = f->bones[Footballer::HIPS]->transform();
        hips.localPosition = Vec3(0.0f, 1.0f, 0.0f) + p.hips;
    }
    // The lowest and the forward-most point of a bone's mesh, in the holder's space.
    float Lowest(Footballer::Bone b) const { return Extreme(b, [](Vec3 p) { return -p.y; }).y; }
    template <class Score>
    Vec3 Extreme(Footballer::Bone b, Score score) const {
        const Transform& t = f->bones[b]->transform();
        const Mesh* m = f->bones[b]->GetComponent<MeshRenderer>()->mesh;
        const glm::mat4 toHolder = glm::inverse(holder->transform().localToWorldMatrix()) * t.localToWorldMatrix();
        Vec3 best(0.0f);
        float bestScore = -1e9f;
        for (const Vec3& v : m->vertices) {
            const Vec3 p = Vec3(toHolder * Vec4(v, 1.0f));
            if (score(p) > bestScore) {
                bestScore = score(p);
                best = p;
            }
        }
        return best;
    }
};

TEST(Footballer, StandingPosesKeepBothBootsOnTheGrass) {
    struct Case {
        FootballerRole role;
        const char* state;
    } cases[] = {{FootballerRole::Kicker, "Idle"},   {FootballerRole::Kicker, "Ready"},
                 {FootballerRole::Kicker, "Disappointed"}, {FootballerRole::Keeper, "Idle"},
                 {FootballerRole::Defender, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Figure fig(c.role);
        fig.Show(c.state, 0.0f);
        for (Footballer::Bone foot : {Footballer::FOOT_L, Footballer::FOOT_R})
            EXPECT_NEAR(fig.Lowest(foot), 0.0f, 0.03f) << "a boot floats or sinks";
    }
}

// The kicker stands where the match plants it; its right boot must be at the ball (the
// spot's origin) when the match strikes it, not a stride away.
TEST(Footballer, TheKickingBootMeetsTheBallWhenTheMatchStrikesIt) {
    Figure fig(FootballerRole::Kicker);
    // As the scene dresses the kicker: the figure turned to face the goal (-z).
    fig.holder->transform().localPosition = MatchAnimations::KickPlantPosition();
    fig.f->transform().localRotation = Euler(0.0f, 180.0f, 0.0f);
    fig.Show("Shoot", MatchAnimations::RUN_UP_SECONDS / MatchAnimations::SHOOT_SECONDS);
    const Transform& foot = fig.f->bones[Footballer::FOOT_R]->transform();
    const Vec3 toe = foot.TransformPoint(Vec3(0.0f, -0.04f, 0.12f));
    const Vec3 ball(0.0f, 0.11f, 0.0f);
    EXPECT_LT(glm::length(toe - ball), 0.3f) << "boot at " << toe.x << ", " << toe.y << ", " << toe.z;
}

// A keeper rolls to the side of the save with its body; its arms must reach that way,
// over its head, and the other way for the other direction.
TEST(Footballer, AKeeperReachesToTheSideOfItsSave) {
    for (const char* save : {"SaveCloseSideUp", "SaveCloseSideDown", "SaveLongUp", "SaveLongDown"})
        for (int direction : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << save << " direction " << direction);
            Figure fig(FootballerRole::Keeper);
            fig.Show(save, 0.6f, direction);
            const float side = static_cast<float>(direction);
            // The hands, as the ends of the forearms furthest from the elbows.
            const auto handOf = [&](Footballer::Bone arm) {
                const Vec3 elbow = fig.f->bones[arm]->transform().position();
                return fig.Extreme(arm, [&](Vec3 p) { return glm::length(p - elbow); });
            };
            const Vec3 hands[2] = {handOf(Footballer::FOREARM_L), handOf(Footballer::FOREARM_R)};
            // In the keeper's own frame, before its body rolls over: both hands on the
            // save's side of the head and above the shoulders, one of them well out.
            float furthest = 0.0f;
            for (const Vec3& h : hands) {
                EXPECT_GT(h.x * side, 0.05f) << "a hand reaches the wrong way";
                EXPECT_GT(h.y, 1.45f) << "a hand is below the shoulders";
                furthest = std::max(furthest, h.x * side);
            }
            EXPECT_GT(furthest, 0.4f) << "no hand reaches out to the save's side";
        }
}

TEST(Footballer, TheTintColoursEveryPartAndTheShirtPictureOnlyTheShirt) {
    FootballerKit kit;
    kit.shirtTexture = "proc/shirt/stripes_red";
    Figure fig(FootballerRole::Keeper, kit);
    fig.f->SetTint(Color(0.5f, 1.0f, 1.0f));
    int textured = 0;
    for (MeshRenderer* r : fig.holder->GetComponentsInChildren<MeshRenderer>(true))
        for (const Material& m : r->materials) {
            EXPECT_LE(m.color().r, 0.51f) << "a part escaped the tint";
            textured += m.mainTexture() == kit.shirtTexture;
        }
    // The shirt and both sleeves (a keeper's long sleeves too).
    EXPECT_EQ(textured, 5);

    fig.f->SetTint(Color::White());
    fig.f->SetShirtTexture("");
    for (MeshRenderer* r : fig.holder->GetComponentsInChildren<MeshRenderer>(true))
        for (const Material& m : r->materials) EXPECT_EQ(m.mainTexture(), "");
}

}  // namespace
}  // namespace velmora
