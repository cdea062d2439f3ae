// A camera's frame as the renderer draws it: what it clears and in which order its opaque
// meshes reach the depth test, read back from a real OpenGL context.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "render/GlContext.h"

namespace velmora {
namespace {

constexpr int W = 160, H = 160;

class CameraPasses : public GlContext<W, H> {
protected:
    Camera* AddCamera(Color background) {
        GameObject* o = engine_->scene().CreateObject("Camera");
        o->transform().localPosition = Vec3(0.0f, 2.0f, 10.0f);
        o->transform().LookAt(Vec3(0.0f, 0.0f, 0.0f));
        auto* cam = o->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = background;
        return cam;
    }
    GameObject* AddPlane(const char* name, Vec3 pos, float size, Color color) {
        GameObject* o = engine_->scene().CreateObject(name);
        o->transform().localPosition = pos;
        o->transform().localScale = Vec3(size / 10.0f, 1.0f, size / 10.0f);  // the plane is 10 m a side
        o->AddComponent<MeshRenderer>("Plane", color);
        return o;
    }
};

TEST_F(CameraPasses, AScreenPartACameraLeavesIsClearedEveryFrame) {
    Camera* cam = AddCamera(Color(1.0f, 0.0f, 0.0f));
    Draw();
    ASSERT_GT(At(W - 10, H / 2).r, 0.9f) << "a full-screen camera paints the screen its colour";

    // Now the camera draws the left half only: last frame's red must not stay on the right.
    cam->rect = Vec4(0.0f, 0.0f, 0.5f, 1.0f);
    cam->backgroundColor = Color(0.0f, 1.0f, 0.0f);
    Draw();
    EXPECT_GT(At(10, H / 2).g, 0.9f);
    EXPECT_LT(At(W - 10, H / 2).r, 0.2f) << "the right half still shows the frame before";
}

// The grass lies a little above a far larger ground that reaches under the camera and
// whose centre is nearer to it. Drawn nearest first, the ground fails the depth test under
// the grass; drawn first itself, every grass pixel is shaded twice.
TEST_F(CameraPasses, OpaqueMeshesReachTheDepthTestNearestFirst) {
    AddCamera(Color(0.0f, 0.0f, 0.0f));
    AddPlane("Ground", Vec3(0.0f, -0.02f, 8.0f), 400.0f, Color(0.2f, 0.3f, 0.2f));
    AddPlane("Grass", Vec3(0.0f, 0.0f, -20.0f), 80.0f, Color(0.3f, 0.8f, 0.3f));
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    Draw();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);

    const Color front = At(W / 2, H / 4);
    EXPECT_GT(front.g, front.r * 2.2f) << "the grass shows in front of the camera";
    EXPECT_LT(samples, static_cast<GLuint>(W * H * 1.05f)) << "pixels shaded more than once";
}

}  // namespace
}  // namespace velmora
