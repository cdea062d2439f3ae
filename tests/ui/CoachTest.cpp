// The coach on the tutorial's layer: his tips come while the game stands still, so his
// portrait must talk on real time, and he must fall quiet when the tip is written.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/scenes/TutorialBuild.h"
#include "game/scenes/TutorialPictures.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhases.h"

namespace velmora {
namespace {

TEST(Coach, TalksOnRealTimeWhileTheGameIsPausedAndFallsQuietAfter) {
    Engine engine;
    {
        Scene::BuildScope scope(engine.scene());
        BuildTutorial(engine.scene());
    }
    engine.RunFrames(1);
    CoachController* coach = engine.scene().FindObjectOfType<CoachController>(true);
    ASSERT_NE(coach, nullptr);
    TutorialController* tutorial = engine.scene().FindObjectOfType<TutorialController>(true);
    ASSERT_NE(tutorial, nullptr);
    tutorial->canvas.Get()->SetActive(true);
    coach->SetIn();
    engine.time().timeScale = 0.0f;
    coach->SetSpeaking(true);
    Image* face = coach->figure.Get()->GetComponent<Image>();
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrames(1, 1.0f / 60.0f);
        seen.insert(face->sprite);
    }
    EXPECT_EQ(seen, (std::set<std::string>{TutorialPictures::COACH, TutorialPictures::COACH_TALKING}))
        << "a second of talking opens and shuts his mouth";
    coach->SetSpeaking(false);
    engine.RunFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(face->sprite, TutorialPictures::COACH);
    EXPECT_FLOAT_EQ(coach->transform().localScale.x, 1.0f) << "he stands at full size once in";
}

}  // namespace
}  // namespace velmora
