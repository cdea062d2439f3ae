// The level loader building the pitch from a record (spot, wall, pose camera, extra
// objects and their per-player copies) and the cameras' hand-over between views.
#include <gtest/gtest.h>

#include "MatchFixtures.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "game/match/CameraManager.h"
#include "game/match/CameraRotateAround.h"

namespace velmora {
namespace {

// These tests build small scenes in code, then check what the loader made of a LevelConfig and how
// the camera components move and switch. The templates registered here are named by path in the
// record, so a test can ask for one that exists or one that doesn't. LoadedLevel does all its
// loading in its constructor, and the tests read the results straight afterwards without running a
// frame. Turn changes are driven through StartTurn and EndTurn, while the camera tests advance
// time with RunFrames.
GameObject* MakeNamed(Scene& scene, const char* name) { return scene.CreateObject(name); }

// A template authored with its own placement, kept when the record gives none.
GameObject* MakePlacedFlag(Scene& scene) {
    GameObject* o = scene.CreateObject("Flag");
    // Both values differ from zero so that a loader writing the record's empty placement over the
    // template's would be noticed.
    o->transform().localPosition = Vec3(4.0f, 0.0f, 2.0f);
    o->transform().localRotation = Euler(0.0f, 30.0f, 0.0f);
    return o;
}

// The string is the path a record uses, while the object's own name is the short one that Names()
// returns. "LevelTest/Missing" is left unregistered on purpose.
VELMORA_TEMPLATE("LevelTest/Pin", [](Scene& s) { return MakeNamed(s, "Pin"); });
VELMORA_TEMPLATE("LevelTest/Coin", [](Scene& s) { return MakeNamed(s, "Coin"); });
VELMORA_TEMPLATE("LevelTest/Flag", MakePlacedFlag);

// Compares each axis on its own, so a failure names the label and shows which component is out.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A pitch with just the objects the loader places. Since the expectations follow construction
// directly, the whole load has to be finished when the constructor returns.
struct LoadedLevel {
    Engine engine;
    GameObject* spot = nullptr;
    GameObject* wall = nullptr;
    GameObject* poseAnchor = nullptr;
    LevelController* loader = nullptr;
    GameEngineScript* rules = nullptr;

    explicit LoadedLevel(const LevelConfig& cfg, bool twoPlayers = false) {
        Scene& scene = engine.scene();
        Scene::BuildScope scope(scene);
        spot = scene.CreateObject("ShootPosition");
        // Starts turned so that replacing can be told from adding: with a record yaw of -12,
        // adding would end at 58 degrees instead of -12.
        spot->transform().localRotation = Euler(0.0f, 70.0f, 0.0f);
        wall = scene.CreateObject("Wall");
        poseAnchor = scene.CreateObject("CameraPose");
        GameObject* central = scene.CreateObject("GameEngine");
        loader = central->AddComponent<LevelController>();
        // The record and the object references are set after AddComponent, so they must all be in
        // place before the build scope closes and the level is read.
        loader->record = cfg;
        loader->multiplayer = twoPlayers;
        loader->shootPosObject = spot;
        loader->wall = wall;
        loader->cameraPose = poseAnchor;
        rules = central->AddComponent<GameEngineScript>();
    }
    // A handle whose object has been destroyed gives "(gone)", which shows up as a mismatch in the
    // list comparison instead of a null dereference.
    std::vector<std::string> Names(const std::vector<Handle<GameObject>>& list) const {
        std::vector<std::string> out;
        for (const auto& h : list) out.push_back(h.Get() ? h->name : "(gone)");
        return out;
    }
};

LevelConfig WithExtras() {
    LevelConfig cfg;
    // The fixture creates no goalie, so the records used with it switch the goalie off.
    cfg.enableGoalie = false;
    // Each entry is position, template path and Euler rotation. The four cover a full placement,
    // an unknown template, a position alone and no placement at all. The unknown one sits in the
    // middle, so a loader that stopped there would lose the coin and the flag.
    cfg.extraObjects = {
        {Vec3(1.0f, 0.0f, 3.0f), "LevelTest/Pin", Vec3(0.0f, 90.0f, 0.0f)},
        {Vec3(2.0f, 0.0f, 3.0f), "LevelTest/Missing", Vec3(0.0f)},
        {Vec3(-2.0f, 1.0f, 5.0f), "LevelTest/Coin", Vec3(0.0f)},
        {Vec3(0.0f), "LevelTest/Flag", Vec3(0.0f)},
    };
    return cfg;
}

TEST(LevelLoading, SpotWallAndPoseCameraFollowTheRecord) {
    LevelConfig cfg;
    cfg.enableGoalie = false;
    cfg.shootPosition = Vec3(-4.0f, 0.0f, 26.0f);
    cfg.shootRotationY = -12.0f;
    cfg.cameraPoseRotation = Vec3(10.0f, 200.0f, 0.0f);
    // Any defenders at all should keep the wall active; the second half of the test covers the
    // opposite case.
    cfg.defenderCount = 4;
    cfg.wallPosition = Vec3(-2.0f, 0.0f, 17.0f);
    cfg.wallRotationY = 15.0f;
    LoadedLevel l(cfg);
    ExpectNear(l.spot->transform().position(), cfg.shootPosition, "spot");
    // The spot's earlier turn is replaced, not added to.
    EXPECT_NEAR(Angle(l.spot->transform().rotation(), Euler(0.0f, -12.0f, 0.0f)), 0.0f, 0.01f);
    EXPECT_TRUE(l.wall->activeSelf());
    ExpectNear(l.wall->transform().position(), cfg.wallPosition, "wall");
    EXPECT_NEAR(Angle(l.wall->transform().rotation(), Euler(0.0f, 15.0f, 0.0f)), 0.0f, 0.01f);
    EXPECT_NEAR(Angle(l.poseAnchor->transform().rotation(), Euler(cfg.cameraPoseRotation)), 0.0f, 0.01f);

    // defenderCount keeps its default here, so the check relies on that default meaning no
    // defenders.
    LevelConfig noWall;
    noWall.enableGoalie = false;
    LoadedLevel l2(noWall);
    EXPECT_FALSE(l2.wall->activeSelf()) << "no defenders hides the wall entirely";
}

TEST(LevelLoading, MissingTemplatesAreLoggedAndSkippedAndTheRestKeepTheirOrderAndPlacement) {
    // The capture has to exist before LoadedLevel, because the error is logged during
    // construction.
    LogCapture log;
    LoadedLevel l(WithExtras());
    EXPECT_EQ(l.Names(l.loader->extraObjectsPl1), (std::vector<std::string>{"Pin", "Coin", "Flag"}));
    EXPECT_TRUE(log.Contains("Error instantiating level prefab LevelTest/Missing"));
    EXPECT_TRUE(l.loader->extraObjectsPl2.empty()) << "copies are for two-player matches";

    // The skipped entry leaves no gap: the coin is third in the record but has index 1 in the
    // list, and the flag moves from 3 to 2.
    GameObject* pin = l.loader->extraObjectsPl1[0].Get();
    GameObject* coin = l.loader->extraObjectsPl1[1].Get();
    GameObject* flag = l.loader->extraObjectsPl1[2].Get();
    ExpectNear(pin->transform().position(), Vec3(1.0f, 0.0f, 3.0f), "pin");
    EXPECT_NEAR(Angle(pin->transform().rotation(), Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.01f);
    ExpectNear(coin->transform().position(), Vec3(-2.0f, 1.0f, 5.0f), "coin");
    EXPECT_NEAR(Angle(coin->transform().rotation(), QuatIdentity()), 0.0f, 0.01f);
    // No position and no rotation: the template's own placement stands.
    ExpectNear(flag->transform().position(), Vec3(4.0f, 0.0f, 2.0f), "flag");
    EXPECT_NEAR(Angle(flag->transform().rotation(), Euler(0.0f, 30.0f, 0.0f)), 0.0f, 0.01f);
}

TEST(LevelLoading, EachPlayerOfATwoPlayerMatchKeepsTheirOwnExtraObjects) {
    LoadedLevel l(WithExtras(), /*twoPlayers=*/true);
    auto& pl1 = l.loader->extraObjectsPl1;
    auto& pl2 = l.loader->extraObjectsPl2;
    // Stops the test on a mismatch, since the loop below uses the first list's size to index both
    // lists.
    ASSERT_EQ(l.Names(pl2), l.Names(pl1));
    for (size_t i = 0; i < pl1.size(); ++i) {
        // The copies must be separate objects at the same placement; a shared object would carry
        // one player's damage into the other's turn.
        EXPECT_NE(pl1[i].Get(), pl2[i].Get());
        EXPECT_TRUE(pl1[i]->activeSelf());
        EXPECT_FALSE(pl2[i]->activeSelf()) << "copies start hidden";
        ExpectNear(pl2[i]->transform().position(), pl1[i]->transform().position(), "copy placement");
    }

    // The local player kicks first and knocks the pin over.
    l.rules->StartTurn();
    EXPECT_TRUE(pl1[0]->activeSelf());
    // Tipping the transform by hand stands for a hit. 90 degrees about x differs clearly from the
    // record's 90 degrees about y, so the later checks can tell a fallen pin from an untouched
    // one.
    pl1[0]->transform().SetRotation(Euler(90.0f, 0.0f, 0.0f));
    l.rules->EndTurn();
    // The opponent's turn shows the opponent's untouched set.
    l.rules->StartTurn();
    EXPECT_FALSE(pl1[0]->activeSelf());
    EXPECT_TRUE(pl2[0]->activeSelf());
    EXPECT_NEAR(Angle(pl2[0]->transform().rotation(), Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.01f);
    // The third turn returns to the local player. The sets are swapped by showing and hiding them,
    // so the fallen pin must come back as it was, not be rebuilt from the record.
    l.rules->EndTurn();
    l.rules->StartTurn();
    EXPECT_TRUE(pl1[0]->activeSelf());
    EXPECT_FALSE(pl2[0]->activeSelf());
    EXPECT_NEAR(Angle(pl1[0]->transform().rotation(), Euler(90.0f, 0.0f, 0.0f)), 0.0f, 0.01f)
        << "the local player's pin stays as their kick left it";
}

// Two cameras and their manager, with only the main one enabled at first. The positions given here
// are the starting ones that the view tests expect to be restored. One frame is run after the
// build scope, before any switch is requested.
struct Cameras {
    Engine engine;
    Camera* main = nullptr;
    Camera* pose = nullptr;
    CameraManager* cams = nullptr;
    Cameras() {
        Scene& scene = engine.scene();
        {
            Scene::BuildScope scope(scene);
            GameObject* m = scene.CreateObject("MainCamera");
            m->transform().localPosition = Vec3(0.0f, 1.8f, 24.5f);
            main = m->AddComponent<Camera>();
            GameObject* p = scene.CreateObject("PoseCamera");
            p->transform().localPosition = Vec3(0.0f, 1.6f, 16.5f);
            pose = p->AddComponent<Camera>();
            pose->SetEnabled(false);
            cams = scene.CreateObject("GameEngine")->AddComponent<CameraManager>();
            cams->cameraMain = main;
            cams->cameraPose = pose;
        }
        engine.RunFrames(1);
    }
};

TEST(CameraViews, TheKickingViewIsOnlyTakenBackOnceTheIntroHasEnded) {
    Cameras c;
    c.cams->SwitchToPoseCamera();
    // Starts the intro. The switch requested right after it must be ignored, leaving the pose
    // camera in use.
    c.cams->MainCameraStart();
    c.cams->SwitchToMainCamera();
    EXPECT_FALSE(c.main->enabled()) << "before the intro has ended nothing changes";
    EXPECT_TRUE(c.pose->enabled());

    // The cast drops any part of a frame, so the extra 0.1 seconds keeps the run from ending just
    // short of the intro.
    c.engine.RunFrames(static_cast<int>((CameraManager::INTRO_SECONDS + 0.1f) / Engine::HEADLESS_FRAME_TIME));
    ASSERT_TRUE(c.cams->cameraMainInitialized);
    // Read after the intro, so the expected position is wherever the intro left the camera, not
    // the fixture's value.
    Vec3 start = c.main->transform().localPosition;
    // Following the ball turns the camera; the next turn's view puts it back.
    c.main->transform().localRotation = Euler(0.0f, 40.0f, 0.0f);
    // Displaced while about to go out of use, so the later switch to the pose camera has to
    // restore its position as well as enable it.
    c.pose->transform().localPosition = Vec3(9.0f);
    c.cams->SwitchToMainCamera();
    EXPECT_TRUE(c.main->enabled());
    EXPECT_FALSE(c.pose->enabled());
    ExpectNear(c.main->transform().localPosition, start, "main camera");
    EXPECT_NEAR(Angle(c.main->transform().localRotation, QuatIdentity()), 0.0f, 0.01f);
    c.cams->SwitchToPoseCamera();
    ExpectNear(c.pose->transform().localPosition, Vec3(0.0f, 1.6f, 16.5f), "pose camera back at its start");
    EXPECT_FALSE(c.main->enabled());
}

// The result screens' orbit swings between its two yaw angles, and a camera the scene
// placed outside them heads into the range instead of trembling where it stands.
TEST(CameraViews, TheOrbitSwingsBetweenItsAnglesFromWhereverItStarts) {
    // The sign of speed sets the first direction: at yaw 60 with -10, or at 330 with 10, the
    // camera begins by moving further from the range and has to be turned round.
    struct Case {
        const char* what;
        float startYaw;
        float speed;
    } cases[] = {
        {"inside the range", 200.0f, 10.0f},
        {"below it, heading away", 60.0f, -10.0f},
        {"above it, heading away", 330.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Engine engine;
        Scene& scene = engine.scene();
        CameraRotateAround* orbit = nullptr;
        GameObject* cam = nullptr;
        {
            Scene::BuildScope scope(scene);
            GameObject* kicker = scene.CreateObject("Kicker");
            cam = scene.CreateObject("ResultCamera");
            cam->AddComponent<Camera>();
            cam->transform().localRotation = Euler(15.0f, c.startYaw, 0.0f);
            // The offset is turned by the same yaw as the camera, which puts it 6 units behind the
            // kicker horizontally and 2 above, facing the kicker at every start angle.
            cam->transform().localPosition = RotateYaw(Vec3(0.0f, 2.0f, -6.0f), c.startYaw);
            orbit = cam->AddComponent<CameraRotateAround>();
            orbit->follow = kicker;
            orbit->speed = c.speed;
        }
        const int perSecond = static_cast<int>(1.0f / Engine::HEADLESS_FRAME_TIME);
        // These ten seconds are not measured, so a starting yaw outside the range, such as 60 or
        // 330, doesn't count as an extreme.
        engine.RunFrames(10 * perSecond);
        // The limits start reversed so that the first sample replaces both of them.
        float lowest = 360.0f, highest = 0.0f;
        // Sampling every frame catches the turning points, and the run must be long enough for the
        // swing to reach both ends.
        for (int i = 0; i < 40 * perSecond; ++i) {
            engine.RunFrames(1);
            float yaw = Yaw(cam->transform().rotation());
            lowest = std::min(lowest, yaw);
            highest = std::max(highest, yaw);
        }
        EXPECT_NEAR(lowest, orbit->minAngle, 0.5f) << c.what;
        EXPECT_NEAR(highest, orbit->maxAngle, 0.5f) << c.what;
        // The kicker stands at the origin, so the camera's position is its offset. Height is left
        // out, and the distance stays at the 6 units set above.
        Vec3 offset = cam->transform().position();
        EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), 6.0f, 1e-3f) << c.what << ": it orbits, keeping its distance";
    }
}

}  // namespace
}  // namespace velmora
