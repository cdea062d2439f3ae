/*
 * Assembles what plays on the pitch and links it with plain pointers, each taken from an object
 * that already exists. The spot carries the kicking view, which carries the kicker and the main
 * camera, so moving the spot moves them all. One central object holds the level loader, rules,
 * boosts, camera switching and shot control, and the shot controller is where kicker, spot,
 * cameras and touch input meet. The pitch's objects are looked up by name or tag, so the pitch has
 * to be built first for its own to be used.
 */
#include "game/scenes/MatchObjects.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "game/boosts/BoostEngine.h"
#include "game/kick/BallController.h"
#include "game/kick/SwipeRendererLine.h"
#include "game/kick/TouchController.h"
#include "game/match/CameraFollowBall.h"
#include "game/match/CameraManager.h"
#include "game/match/GameEngineScript.h"
#include "game/match/GoalDetector.h"
#include "game/match/InputModeController.h"
#include "game/match/KickViewAim.h"
#include "game/match/LevelController.h"
#include "game/match/MatchAnimations.h"
#include "game/match/PlayerController.h"
#include "game/match/PlayerScript.h"
#include "game/match/ShootPositionController.h"
#include "game/match/ShootoutController.h"
#include "game/match/TimeControl.h"
#include "game/match/UIManager.h"
#include "game/scenes/Pitch.h"

namespace velmora {

namespace {

// The fallback stands 20 units out along z from the origin, which is where BuildPitch leaves the
// goal.
GameObject* FindOrMakeSpot(Scene& scene) {
    if (GameObject* spot = scene.Find("ShootPosition")) return spot;
    GameObject* spot = scene.CreateObject("ShootPosition");
    spot->transform().localPosition = Vec3(0.0f, 0.0f, 20.0f);
    return spot;
}

// The tag alone is not enough: a tagged object without a BallController is passed over, and the
// first one that has it wins. The fallback gets only the controller here, not the collider, body
// and mesh of the pitch's ball.
BallController* FindOrMakeBall(Scene& scene, GameObject* spot) {
    for (GameObject* b : scene.FindGameObjectsWithTag("ball"))
        if (auto* ball = b->GetComponent<BallController>()) return ball;
    GameObject* ball = scene.CreateObject("Ball", &spot->transform());
    ball->tag = "ball";
    // The centre sits one radius up, so the ball's underside is level with the spot.
    ball->transform().localPosition = Vec3(0.0f, PitchSize::BALL_RADIUS, 0.0f);
    return ball->AddComponent<BallController>();
}

}  // namespace

GameObject* BuildMatchObjects(Scene& scene, const MatchObjectsDef& def) {
    Scene::BuildScope scope(scene);

    GameObject* spot = FindOrMakeSpot(scene);
    auto* spotCtl = spot->GetComponent<ShootPositionController>();
    // Added only when the spot brings none, so a reused spot never ends up with two.
    if (!spotCtl) spotCtl = spot->AddComponent<ShootPositionController>();
    BallController* ball = FindOrMakeBall(scene, spot);

    // The kicker and the kicking view turn together about the ball to face the goal.
    GameObject* view = scene.CreateObject("KickView", &spot->transform());
    // The view keeps the spot's origin as its pivot. The kicker's offset of 0.52 and 1.0 therefore
    // holds it about 1.13 units from the spot at whatever angle the view takes.
    view->AddComponent<KickViewAim>();
    // The kicker stands a step behind and to the left of the ball, facing the goal.
    GameObject* players = scene.CreateObject("Players");
    // The kicker hangs under the view, not under Players, which only holds the controller; moving
    // Players does not move the model.
    GameObject* kicker = scene.CreateObject("Player", &view->transform());
    kicker->transform().localPosition = Vec3(0.52f, 0.0f, 1.0f);
    kicker->AddComponent<Animator>()->SetController(MatchAnimations::KICKER);
    auto* kickerScript = kicker->AddComponent<PlayerScript>();
    auto* pc = players->AddComponent<PlayerController>();
    pc->playerModel = kickerScript;
    pc->ball = ball;

    // Cameras: the kicking view behind the spot, the pose view in front of the kicker.
    GameObject* mainCam = scene.CreateObject("MainCamera", &view->transform());
    mainCam->tag = "MainCamera";
    auto* mainCamera = mainCam->AddComponent<Camera>();
    mainCamera->fieldOfView = MatchAnimations::KICK_VIEW_HEIGHT_DEGREES;
    mainCamera->minHorizontalFieldOfView = MatchAnimations::KICK_VIEW_WIDTH_DEGREES;
    // These are local to the view, so the intro starts from the same place relative to the spot
    // wherever the spot is.
    mainCam->transform().localPosition = MatchAnimations::IntroStartPosition();
    mainCam->transform().localRotation = Euler(MatchAnimations::IntroStartAngles());
    // The intro flies it in to the kicking view.
    mainCam->AddComponent<Animator>()->SetController(MatchAnimations::MAIN_CAMERA);
    auto* follow = mainCam->AddComponent<CameraFollowBall>();
    follow->target = &ball->gameObject();
    // Off while the intro animator has the camera; the camera manager receives it below as its
    // followScript.
    follow->SetEnabled(false);
    // A child of the spot rather than of the view, so the view's turning does not swing it. With
    // the view unturned, the camera at z -3.5 is 4.5 units in depth from the kicker at z 1.0.
    GameObject* poseAnchor = scene.CreateObject("CameraPose", &spot->transform());
    GameObject* poseCam = scene.CreateObject("PoseCamera", &poseAnchor->transform());
    poseCam->transform().localPosition = Vec3(0.0f, 1.6f, -3.5f);
    auto* poseCamera = poseCam->AddComponent<Camera>();
    // Off from the start, which leaves the main camera as the one showing.
    poseCamera->SetEnabled(false);

    GameObject* central = scene.CreateObject("GameEngine");
    auto* loader = central->AddComponent<LevelController>();
    loader->currentWorld = def.request.level.world;
    loader->currentLevel = def.request.level.level;
    loader->multiplayer = def.request.multiplayer;
    loader->runTutorial = def.request.runTutorial;
    loader->record = def.record;
    loader->shootPosObject = spot;
    loader->cameraPose = poseAnchor;
    // Wall and drop-off are optional: when the scene has none, the loader's field keeps its own
    // default.
    if (GameObject* wall = scene.Find("Wall")) loader->wall = wall;
    if (GameObject* drop = scene.Find("DuckDropoff")) loader->duckDropoff = drop;
    central->AddComponent<GameEngineScript>();
    central->AddComponent<BoostEngine>();
    auto* cams = central->AddComponent<CameraManager>();
    cams->cameraMain = mainCamera;
    cams->cameraPose = poseCamera;
    cams->followScript = follow;
    auto* shot = central->AddComponent<ShootoutController>();
    shot->shooter = pc;
    shot->shootPosition = spot;
    shot->cameraManager = cams;
    shot->shootposController = spotCtl;
    auto* inputMode = central->AddComponent<InputModeController>();
    inputMode->shootoutController = shot;
    // The two controllers point at each other, so both must exist before the links can be closed.
    shot->inputModeController = inputMode;

    // The goal mouth's trigger scores, with its pop-up over the crossbar.
    if (GameObject* trigger = scene.Find("GoalTrigger"); trigger && !trigger->GetComponent<GoalDetector>()) {
        // Reached only when the trigger has no detector yet, which keeps a goal from being
        // detected twice.
        auto* detector = trigger->AddComponent<GoalDetector>();
        GameObject* text = scene.CreateObject("GoalText");
        // The text has no parent, so this is a world position above the middle of the goal line.
        text->transform().localPosition = Vec3(0.0f, 3.2f, 0.0f);
        auto* mesh = text->AddComponent<TextMesh>();
        mesh->characterSize = 0.8f;  // readable over the crossbar from the spot
        mesh->color = Color(1.0f, 0.85f, 0.15f, 1.0f);
        mesh->bold = true;
        detector->goalText = text;
    }

    GameObject* ui = scene.CreateObject("UI");
    ui->AddComponent<UIManager>();
    ui->AddComponent<TimeControl>();

    // The swipe is drawn just in front of the kicking view.
    mainCam->AddComponent<LineRenderer>();
    mainCam->AddComponent<SwipeRendererLine>();
    // The last link of the shot controller, unset until here. The line renderer and swipe line are
    // already on the camera when the touch controller joins them.
    shot->touch = mainCam->AddComponent<TouchController>();

    return central;
}

}  // namespace velmora
