// Rendering data the backend draws: camera conventions, built-in meshes, materials,
// line and trail renderers. Checked headless through the state a renderer reads.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderTexture.h"
#include "engine/TrailRenderer.h"

namespace velmora {
namespace {

// Pins down the values a renderer relies on: where cameras put world points, how meshes are wound
// and bounded, and how materials, lines, trails and render textures change. Tests on the fixture
// get their own engine and scene, and the camera tests share this portrait screen size. Meshes and
// render textures are instead looked up by name through static calls, so those tests compare
// pointers and version numbers to show that an entry is reused or updated in place.
const Vec2 SCREEN{540.0f, 960.0f};

class RenderingData : public ::testing::Test {
protected:
    // The shooting view: a camera behind the spot at z 20, looking along -z at the goal.
    Camera* ShootingCamera() {
        GameObject* go = scene.CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(Vec3(0.0f, 1.5f, 25.0f));
        // Facing -z is a half turn about y from the default +z view, so the camera's right is
        // world -x. This is what puts +x on the left of the screen.
        go->transform().SetRotation(LookRotation(Vec3(0.0f, 0.0f, -1.0f)));
        return go->AddComponent<Camera>();
    }
    Engine engine;
    // Bound to the engine above, so engine must stay declared first: members are initialised in
    // declaration order.
    Scene& scene = engine.scene();
};

TEST_F(RenderingData, CameraLookingDownMinusZShowsPlusXOnTheLeft) {
    Camera* cam = ShootingCamera();
    // The point is at the camera's own height and x, so it lies on the view axis and lands in the
    // middle of the screen. Its depth is 25 - 0 = 25.
    Vec3 ahead = cam->WorldToScreenPoint(Vec3(0.0f, 1.5f, 0.0f), SCREEN);
    EXPECT_NEAR(ahead.x, SCREEN.x / 2, 0.01f);
    EXPECT_NEAR(ahead.y, SCREEN.y / 2, 0.01f);
    EXPECT_NEAR(ahead.z, 25.0f, 1e-3f) << "z is the distance in front of the camera";

    Vec3 plusX = cam->WorldToScreenPoint(Vec3(3.0f, 1.5f, 0.0f), SCREEN);
    EXPECT_LT(plusX.x, SCREEN.x / 2) << "world +x must be on the screen's left from the shooting spot";
    Vec3 up = cam->WorldToScreenPoint(Vec3(0.0f, 3.0f, 0.0f), SCREEN);
    EXPECT_GT(up.y, SCREEN.y / 2) << "screen y grows upwards";

    // The projection's depth must grow with distance (left-handed: +z ahead in view space).
    glm::mat4 vp = cam->ProjectionMatrix(SCREEN.x / SCREEN.y) * cam->ViewMatrix();
    // With the camera at z 25, these points are 5 and 45 units ahead. Depth is compared after
    // dividing by w, and w must be positive for a point in front of the camera.
    Vec4 nearP = vp * Vec4(0, 1.5f, 20, 1), farP = vp * Vec4(0, 1.5f, -20, 1);
    EXPECT_LT(nearP.z / nearP.w, farP.z / farP.w);
    EXPECT_GT(nearP.w, 0.0f);
}

TEST_F(RenderingData, ScreenRayPassesBackThroughTheProjectedPoint) {
    Camera* cam = ShootingCamera();
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vec3 p : {Vec3(0, 0, 0), Vec3(3.66f, 2.44f, 0), Vec3(-2.0f, 0.11f, 18.0f), Vec3(10, 5, -30)}) {
            // Projects the point, drops its depth and casts a ray back through the same pixel. The
            // depth is lost, so the check is that the point lies on the ray's line, not that the
            // ray ends there.
            Vec3 s = cam->WorldToScreenPoint(p, SCREEN);
            Ray ray = cam->ScreenPointToRay(Vec2(s.x, s.y), SCREEN);
            // Distance from p to the ray's line.
            Vec3 toP = p - ray.origin;
            // Projecting toP onto the direction gives the nearest point of the line, which holds
            // only if the direction has unit length. A ray with an unnormalised direction would
            // fail here even if it pointed the right way.
            Vec3 closest = ray.origin + ray.direction * glm::dot(toP, ray.direction);
            EXPECT_LT(glm::distance(closest, p), 1e-2f) << "ortho " << ortho << " point " << p.x << "," << p.y << "," << p.z;
            EXPECT_GT(glm::dot(toP, ray.direction), 0.0f) << "the ray must point away from the camera";
        }
    }
}

TEST_F(RenderingData, MainCameraIsTheTaggedOneElseTheLowestDepth) {
    GameObject* a = scene.CreateObject("a");
    auto* ca = a->AddComponent<Camera>();
    ca->depth = 5;
    GameObject* b = scene.CreateObject("b");
    auto* cb = b->AddComponent<Camera>();
    cb->depth = -1;
    // With no tag in the scene, depth -1 beats depth 5. Tagging the other camera then makes it win
    // in spite of its higher depth.
    EXPECT_EQ(Camera::main(scene), cb);
    a->tag = "MainCamera";
    EXPECT_EQ(Camera::main(scene), ca);
    ca->SetEnabled(false);
    EXPECT_EQ(Camera::main(scene), cb) << "a disabled camera is never the main one";
    EXPECT_EQ(Camera::AllCameras(scene), (std::vector<Camera*>{cb}));
    ca->SetEnabled(true);
    // ca was created first but has depth 5, so it comes after cb at -1: the list follows depth and
    // not creation order.
    EXPECT_EQ(Camera::AllCameras(scene), (std::vector<Camera*>{cb, ca})) << "drawn in depth order";
}

TEST(Meshes, BuiltInsAreClosedWoundOutwardAndSizedAsDocumented) {
    struct Row {
        const char* name;
        Vec3 min, max;
    } rows[] = {
        {"Sphere", Vec3(-0.5f), Vec3(0.5f)},
        {"Box", Vec3(-0.5f), Vec3(0.5f)},
        {"Cube", Vec3(-0.5f), Vec3(0.5f)},
        {"Cylinder", Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f)},
        {"Capsule", Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f)},
        {"Plane", Vec3(-5, 0, -5), Vec3(5, 0, 5)},
        {"Quad", Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0)},
        {"Disc", Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, 0.5f)},
        {"Cone", Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 1, 0.5f)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Mesh* m = Meshes::Get(r.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m, Meshes::Get(r.name)) << "cached: the same mesh every time";
        ASSERT_EQ(m->indices.size() % 3, 0u);
        ASSERT_GT(m->triangleCount(), 0u);
        ASSERT_EQ(m->normals.size(), m->vertices.size());
        ASSERT_EQ(m->uv.size(), m->vertices.size());
        for (float c : {0, 1, 2}) {
            int i = static_cast<int>(c);
            EXPECT_NEAR(m->boundsMin[i], r.min[i], 1e-3f);
            EXPECT_NEAR(m->boundsMax[i], r.max[i], 1e-3f);
        }
        int badWinding = 0;
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
            ASSERT_LT(std::max({a, b, c}), m->vertices.size());
            Vec3 face = glm::cross(m->vertices[b] - m->vertices[a], m->vertices[c] - m->vertices[a]);
            EXPECT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
            // Clockwise from the front in our left-handed world: the cross product points out.
            if (glm::dot(face, m->normals[a] + m->normals[b] + m->normals[c]) <= 0.0f) ++badWinding;
        }
        EXPECT_EQ(badWinding, 0);
    }
    // Each built-in keeps its own mesh once the others exist too.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Mesh* m = Meshes::Get(r.name);
        EXPECT_EQ(m->name, r.name);
        EXPECT_NEAR(m->boundsMax.y, r.max.y, 1e-3f);
        EXPECT_NEAR(m->boundsMin.z, r.min.z, 1e-3f);
    }
    EXPECT_NE(Meshes::Get("Sphere"), Meshes::Get("Plane"));
}

// The engine names its own layers; a game names the rest once, and clashes are refused.
TEST(Layers, EngineNamesAndGameRegistrations) {
    EXPECT_EQ(Layers::NameToLayer("Default"), Layers::Default);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), Layers::IgnoreRaycast);
    EXPECT_EQ(Layers::LayerToName(Layers::UI), "UI");
    EXPECT_EQ(Layers::NameToLayer("TestGoalLayer"), -1);
    EXPECT_EQ(Layers::LayerToName(30), "");

    EXPECT_TRUE(Layers::Register(30, "TestGoalLayer"));
    EXPECT_TRUE(Layers::Register(30, "TestGoalLayer")) << "naming a layer again the same way is harmless";
    EXPECT_EQ(Layers::NameToLayer("TestGoalLayer"), 30);
    EXPECT_EQ(Layers::LayerToName(30), "TestGoalLayer");

    LogCapture log;
    struct Refused {
        int layer;
        const char* name;
    } refused[] = {
        {Layers::UI, "TestUi"},          // the engine's own
        {Layers::COUNT, "TestTooHigh"},  // no such layer
        {31, "TestGoalLayer"},           // the name is taken
        {30, "TestOtherName"},           // the layer is taken
        {31, ""},
    };
    for (const Refused& r : refused) EXPECT_FALSE(Layers::Register(r.layer, r.name)) << r.layer << " " << r.name;
    EXPECT_EQ(Layers::LayerToName(30), "TestGoalLayer");
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::LayerToName(Layers::UI), "UI");
    EXPECT_TRUE(log.Contains("Layers: can't name layer 32"));
}

TEST(Meshes, UnknownNameLogsAndGameMeshesReplaceInPlace) {
    // Must exist before the lookup below, since it can only hold what is logged during its
    // lifetime.
    LogCapture log;
    EXPECT_EQ(Meshes::Get("NoSuchMesh"), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchMesh"));

    const Mesh* first = Meshes::Add("TestFigure", Mesh::Box(Vec3(1, 2, 1)));
    const Mesh* second = Meshes::Add("TestFigure", Mesh::Box(Vec3(1, 3, 1)));
    EXPECT_EQ(first, second) << "renderers holding the old pointer must see the new mesh";
    // A box is centred on the origin, so a height of 3 reaches up to 1.5. The first box, 2 high,
    // would give 1.
    EXPECT_NEAR(second->boundsMax.y, 1.5f, 1e-4f);
    // Two adds leave the version at 1, so the first add is not counted as a change. The exact
    // number relies on no other test adding a mesh under this name.
    EXPECT_EQ(second->version, 1u) << "a replaced mesh tells the renderer to upload it again";

    MeshRenderer r;
    EXPECT_TRUE(r.SetMesh("Sphere"));
    EXPECT_FALSE(r.SetMesh("NoSuchMesh"));
    EXPECT_EQ(r.mesh, Meshes::Get("Sphere")) << "a bad name keeps the mesh it had";
}

TEST_F(RenderingData, EachRendererOwnsItsMaterialsAcrossCopies) {
    GameObject* ball = scene.CreateObject("Ball");
    auto* r = ball->AddComponent<MeshRenderer>("Sphere", Color::White());
    // The component already made one material from the colour, so this one lands in slot 1.
    r->materials.push_back(Material(Color::Black(), "textures/ball"));
    GameObject* copy = scene.Instantiate(*ball);
    auto* rc = copy->GetComponent<MeshRenderer>();
    // Both slots are edited after the copy is made, so a material shared between the two renderers
    // would show up in the original as a red tint or a _Glow property.
    rc->material().SetColor(Color::Red());
    rc->materials[1].SetFloat("_Glow", 2.0f);

    EXPECT_EQ(r->material().color(), Color::White()) << "tinting the copy must not tint the original";
    EXPECT_EQ(rc->material().GetColor(Material::COLOR), Color::Red());
    EXPECT_EQ(rc->materials[1].mainTexture(), "textures/ball");
    EXPECT_FLOAT_EQ(rc->materials[1].GetFloat("_Glow"), 2.0f);
    EXPECT_FALSE(r->materials[1].HasProperty("_Glow"));
    EXPECT_EQ(rc->mesh, r->mesh) << "meshes are shared from the cache";
    // Missing properties read their neutral values.
    Material empty;
    EXPECT_EQ(empty.color(), Color::White());
    EXPECT_EQ(empty.GetFloat("_Missing"), 0.0f);
    EXPECT_TRUE(empty.mainTexture().empty());
}

TEST_F(RenderingData, LineRendererPointsInLocalOrWorldSpace) {
    GameObject* go = scene.CreateObject("Aim");
    go->transform().SetPosition(Vec3(0, 0, 20));
    go->transform().SetRotation(Euler(0, 90, 0));
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, Vec3(0, 0, 1));
    line->SetPosition(5, Vec3(9, 9, 9));  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
    // World space is the default: the point comes back as it was set, although the object stands
    // at z 20 and is turned.
    EXPECT_EQ(line->WorldPosition(1), Vec3(0, 0, 1));
    line->useWorldSpace = false;
    // Now the transform applies: the turn takes (0, 0, 1) to (1, 0, 0), and the object's position
    // adds 20 to z.
    Vec3 w = line->WorldPosition(1);
    EXPECT_NEAR(w.x, 1.0f, 1e-4f) << "local +z turned by yaw 90 points along world +x";
    EXPECT_NEAR(w.z, 20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
}

TEST_F(RenderingData, TrailAgesOutOnGameTimeAndFreezesWhilePaused) {
    GameObject* ball = scene.CreateObject("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    for (int i = 0; i < 30; ++i) {
        // Moved before the frame runs, so each frame samples a new position. A step of 0.5 is well
        // over the minimum distance of 0.05, which gives one point per frame.
        ball->transform().Translate(Vec3(0, 0, -0.5f));
        engine.Frame(1.0f / 60.0f);
    }
    int count = trail->positionCount();
    // A lifetime of 0.5 s holds 30 samples at 60 frames per second. One either way is allowed,
    // because the oldest point sits right at the age limit and rounding decides whether it is
    // still there.
    EXPECT_GE(count, 29);
    EXPECT_LE(count, 31) << "half a second of 60 fps samples";
    EXPECT_NEAR(trail->points().back().position.z, -15.0f, 1e-3f);

    engine.time().timeScale = 0.0f;
    engine.RunFrames(60);
    EXPECT_EQ(trail->positionCount(), count) << "a paused game keeps its trail";
    engine.time().timeScale = 1.0f;

    // Standing still lays no new points, and the old ones age out.
    engine.RunFrames(40);
    // The trail empties completely: no point is kept at the spot where the object rests.
    EXPECT_EQ(trail->positionCount(), 0);
    ball->transform().Translate(Vec3(0, 0, -1));
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(RenderTextures, CreateClampsSizesAndResolvesTexturePaths) {
    // Held by reference, so the second Create under the same name can be seen to resize this
    // object instead of making another. Sizes are clamped at both ends: 0 becomes 1 and 99999
    // becomes 4096.
    RenderTexture& rt = RenderTexture::Create("Preview", 0, 99999);
    EXPECT_EQ(rt.width, 1);
    EXPECT_EQ(rt.height, 4096);
    unsigned v = rt.version;
    RenderTexture::Create("Preview", 256, 256);
    EXPECT_GT(rt.version, v) << "a resize must make the renderer rebuild its target";
    // The rt: prefix is what marks a path as a render texture. The same name under textures/ gives
    // null.
    EXPECT_EQ(RenderTexture::FromTexturePath("rt:Preview"), &rt);
    EXPECT_EQ(RenderTexture::FromTexturePath("textures/Preview"), nullptr);
    EXPECT_EQ(RenderTexture::Find("Nope"), nullptr);
}

}  // namespace
}  // namespace velmora
