/*
 * Draws one frame of the scene with OpenGL. Render sorts the scene's components into lists once,
 * then draws the render-texture cameras, the screen's cameras, the interface and the debug
 * overlay, in that order. DrawCamera fills a View and hands it through its passes: opaque meshes,
 * sky, shadow blobs, blended meshes, then quads written in world space. Meshes are drawn from
 * their own buffers, while sprites, ribbons, particles, texts and the interface share batch_,
 * which must be flushed before GL state changes under it. The lists hold raw pointers into the
 * scene, so they are good only within one Render call.
 */
#include "render/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/RenderSettings.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/TextMetrics.h"
#include "engine/TrailRenderer.h"
#include "render/GlResources.h"
#include "render/TextCache.h"

namespace velmora {

// One material of one mesh renderer, which becomes one draw call. The mesh and the material are
// borrowed, so a renderer's materials must not be added or removed between CollectMeshes and
// DrawMeshes.
struct GlRenderer::DrawItem {
    const GlMesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    float distance = 0.0f;  // from the camera, for sorting
    float size = 0.0f;      // the world bounds' largest side
    int order = 0;
    bool blended = false;
    GLuint texture = 0;

    // Opaque meshes: nearest first, so the depth test rejects what they hide before it is
    // shaded; the texture only breaks ties. Among meshes the camera is alike near to (the
    // grass and the ground round the pitch), the smaller goes first: the larger mostly lies
    // beyond it.
    static bool OpaqueFirst(const DrawItem& a, const DrawItem& b) {
        // The comparisons are exact, without a tolerance. Treating nearly equal distances as equal
        // would break the strict weak ordering that std::sort relies on.
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.size != b.size) return a.size < b.size;
        return a.texture < b.texture;
    }
};

namespace {

using Clock = std::chrono::steady_clock;

// The pixels a text's world quad is rendered at: sharp enough for point pop-ups.
constexpr int WORLD_TEXT_PIXELS = 64;

// Collect has already left out inactive objects, but it keeps disabled renderers, and it can't
// test layers because they depend on the camera. The passes therefore ask this once per camera.
bool Visible(const Component& c, const Camera& cam) {
    return c.enabled() && c.gameObject().activeInHierarchy() && cam.DrawsLayer(c.gameObject().layer);
}

Vec3 ToVec3(const Color& c) { return {c.r, c.g, c.b}; }

// How far the eye is from the nearest point of a box (its centre and its size along the
// axes): a ground plane that reaches under the camera is near, a stand across the pitch far.
float NearestDistance(const Vec3& centre, const Vec3& size, const Vec3& eye) {
    // The size may have negative sides after a turn or a mirroring, hence the abs. On each axis
    // only the part beyond the half size counts: with a size of 10 and the eye 7 from the centre
    // along x, 7 - 5 = 2 remains. An eye inside the box gets 0.
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 outside = glm::max(glm::abs(eye - centre) - half, Vec3(0.0f));
    return glm::length(outside);
}

// Where a ray from the rectangle's centre at `angle` (radians, 0 = +x, counter-clockwise)
// leaves the rectangle.
Vec2 RectEdge(const Rect& r, Vec2 centre, float angle) {
    // Each side the ray heads for gives a distance along it, and the smallest is where it leaves.
    // In a 100 by 50 rectangle, from the middle at 45 degrees, the right side is 50 / 0.707 = 70.7
    // away and the top 25 / 0.707 = 35.4, so the ray leaves through the top at (75, 50). Sides
    // parallel to the ray are skipped to avoid dividing by zero. The centre has to lie inside the
    // rectangle or on its edge.
    Vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
    return centre + d * t;
}

}  // namespace

// Members are built in the order the class declares them, whatever this list says, so res_ must be
// declared before batch_, which dereferences it here.
GlRenderer::GlRenderer()
    : res_(std::make_unique<GlResources>()), text_(std::make_unique<TextCache>()), batch_(*res_, stats_) {
    ok_ = res_->ok() && text_->ok();
    items_.reserve(1024);
    blended_.reserve(256);
    // Labels that fit or wrap their text measure it with the font they are drawn in.
    if (text_->ok())
        TextMetrics::SetMeasure([cache = text_.get()](std::string_view line, int px, bool bold) {
            return static_cast<float>(cache->Measure(line, px, bold));
        });
}

// The measuring function keeps a raw pointer to the text cache. The destructor's body runs before
// text_ is destroyed, so labels measured later can't reach a dead cache.
GlRenderer::~GlRenderer() { TextMetrics::SetMeasure({}); }

void GlRenderer::Render(Engine& engine) {
    auto start = Clock::now();
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    Scene& scene = engine.scene();
    res_->SetResources(&engine.resources());

    // Comes before any drawing: the passes read the lists it fills, and last frame's pointers may
    // belong to objects that are gone.
    Collect(scene);
    // Off-screen cameras first, so what they draw is ready when the screen shows it.
    std::vector<Camera*>& cams = cameras_;
    for (Camera* cam : cams) {
        if (cam->targetTexture.empty()) continue;
        RenderTexture* rt = RenderTexture::Find(cam->targetTexture);
        if (!rt) {
            Log::Warning("Renderer: camera '" + cam->gameObject().name + "' draws into a missing render texture '" +
                         cam->targetTexture + "'; skipped");
            // Only this camera is dropped; the others still draw.
            continue;
        }
        GlTarget* target = res_->Target(*rt);
        glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
        DrawCamera(*cam, target->width, target->height);
    }
    DrawWorld();
    DrawUi();
    DrawOverlay();
    text_->EndFrame();
    ++frame_;
    // Measures the time spent issuing commands. The GPU may still be working on them, as nothing
    // here waits for it.
    stats_.cpuMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The screen's cameras, after the frame's own clear when their first one leaves some of
// the screen unpainted.
void GlRenderer::DrawWorld() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // glClear obeys both the scissor rectangle and the depth mask. With the scissor test on it
    // would miss part of the screen, and with depth writes off it would leave the old depth in
    // place.
    glDisable(GL_SCISSOR_TEST);
    if (ScreenNeedsClear()) {
        glDepthMask(GL_TRUE);
        glClearColor(0.02f, 0.02f, 0.03f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* cam : cameras_)
        if (cam->targetTexture.empty()) DrawCamera(*cam, width_, height_);
}

// One walk over the scene per frame sorts out everything drawable, into lists kept from
// frame to frame (no allocation once they have grown).
void GlRenderer::Collect(const Scene& scene) {
    cameras_.clear();
    meshRenderers_.clear();
    lines_.clear();
    trails_.clear();
    spriteRenderers_.clear();
    particles_.clear();
    textMeshes_.clear();
    allCanvases_.clear();
    // Reset so that a light or settings removed since the last frame are forgotten. The first
    // enabled one found in the walk is used for the whole frame, and later ones are ignored.
    light_ = nullptr;
    settings_ = nullptr;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            Component* comp = c.get();
            // A component goes into the first list whose type matches. Cameras, the light and the
            // settings are tested for enabled() here, canvases in DrawUi, and the renderers
            // through Visible() in each camera's passes.
            if (auto* m = dynamic_cast<MeshRenderer*>(comp)) meshRenderers_.push_back(m);
            else if (auto* cam = dynamic_cast<Camera*>(comp)) { if (cam->enabled()) cameras_.push_back(cam); }
            else if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) spriteRenderers_.push_back(sr);
            else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) particles_.push_back(ps);
            else if (auto* lr = dynamic_cast<LineRenderer*>(comp)) lines_.push_back(lr);
            else if (auto* tr = dynamic_cast<TrailRenderer*>(comp)) trails_.push_back(tr);
            else if (auto* tm = dynamic_cast<TextMesh*>(comp)) textMeshes_.push_back(tm);
            else if (auto* cv = dynamic_cast<Canvas*>(comp)) allCanvases_.push_back(cv);
            else if (auto* l = dynamic_cast<Light*>(comp)) { if (!light_ && l->enabled()) light_ = l; }
            else if (auto* rs = dynamic_cast<RenderSettings*>(comp)) { if (!settings_ && rs->enabled()) settings_ = rs; }
        }
    }
    // Drawing order: depth, then creation, as Camera::AllCameras has it.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

// What every pass of one camera needs to know.
struct GlRenderer::View {
    // Both are references, so a View must not outlive the DrawCamera call that made it.
    const Camera& cam;
    const RenderSettings& settings;
    glm::mat4 viewProj{1.0f};
    Vec3 camPos{0.0f}, camRight{0.0f}, camUp{0.0f}, camFwd{0.0f};
    Vec3 lightDir{0.0f}, lightColor{0.0f};
    bool shadows = false;
};

void GlRenderer::DrawCamera(Camera& cam, int targetW, int targetH) {
    const int vx = static_cast<int>(cam.rect.x * targetW), vy = static_cast<int>(cam.rect.y * targetH);
    // The camera's rectangle is in shares of the target: a z of 0.5 on a target 1280 wide gives
    // 640 pixels. One pixel is the least, because the projection below divides the width by the
    // height.
    const int vw = std::max(1, static_cast<int>(cam.rect.z * targetW));
    const int vh = std::max(1, static_cast<int>(cam.rect.w * targetH));
    glViewport(vx, vy, vw, vh);
    // The viewport doesn't limit glClear, the scissor rectangle does. Without it a camera that
    // covers a corner of the target would wipe all of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    ClearCamera(cam);

    // Stands in when the scene has no enabled settings. It is static so that the reference in the
    // View stays valid.
    static const RenderSettings defaults;
    View view{cam, settings_ ? *settings_ : defaults};
    // Matrices apply from right to left: a world position goes through the view matrix first, then
    // the projection.
    view.viewProj = cam.ProjectionMatrix(static_cast<float>(vw) / static_cast<float>(vh)) * cam.ViewMatrix();
    view.camPos = cam.transform().position();
    const Quat camRot = cam.transform().rotation();
    view.camRight = camRot * VEC3_RIGHT;
    view.camUp = camRot * VEC3_UP;
    view.camFwd = camRot * VEC3_FORWARD;
    // Without a light there is still a direction, so the shaders and the shadow code get a usable
    // vector, but its colour is black and the ambient light is all that remains.
    view.lightDir = light_ ? light_->direction() : glm::normalize(Vec3(0.3f, -1.0f, 0.4f));
    view.lightColor = light_ ? ToVec3(light_->color) * light_->intensity : Vec3(0.0f);
    view.shadows = light_ && light_->shadows;

    glEnable(GL_DEPTH_TEST);
    // Less-or-equal rather than less: the sky lies at the far plane, the very depth a cleared
    // pixel holds, and would fail a strict test everywhere.
    glDepthFunc(GL_LEQUAL);
    CollectMeshes(view);
    SetLitUniforms(view);
    DrawMeshes(items_);
    // DrawMeshes leaves culling as its last item needed it. The sky triangle and the camera-facing
    // quads have to show whichever way they wind.
    glDisable(GL_CULL_FACE);
    if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(view);

    // From here on everything is blended and written in world space each frame.
    glDepthMask(GL_FALSE);
    // The blobs go before the blended meshes, so a net or a pane in front is laid over them. They
    // are tested against the opaque depth but add none of their own.
    DrawShadows(view);
    if (!blended_.empty()) {
        // The net, glass, fades.
        DrawMeshes(blended_);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
    }
    // The passes before may have left another program bound, so the batched ones choose theirs
    // again and give it this camera's matrix.
    GlProgram& un = res_->unlit;
    glUseProgram(un.id);
    glUniformMatrix4fv(un.U("uViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform1f(un.U("uAlphaCut"), 0.0f);
    // DrawMeshes binds textures and sets blending without telling batch_. If batch_ kept its old
    // notes, Use could skip a bind that is needed.
    batch_.Begin();
    // Each pass orders at most its own kind, and nothing is sorted across them: where they
    // overlap, particles land on sprites and texts on particles, whatever their distances.
    DrawStrips(view);
    DrawSprites(view);
    DrawParticles(view);
    DrawWorldTexts(view);
    // Must come before the state is put back, or the last batch would be drawn without blending.
    batch_.Flush();

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::ClearCamera(const Camera& cam) {
    // The last pass may have left depth writes off, and then the depth clear would do nothing.
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:  // the sky pass covers every pixel nothing else does
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, cam.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

// The screen needs clearing by the frame only when its first camera leaves pixels or
// depth from the last frame behind: one that covers the screen with a sky or a colour
// does the clearing itself.
bool GlRenderer::ScreenNeedsClear() const {
    for (const Camera* cam : cameras_) {
        if (!cam->targetTexture.empty()) continue;
        const bool fullScreen = cam->rect.x <= 0.0f && cam->rect.y <= 0.0f && cam->rect.z >= 1.0f && cam->rect.w >= 1.0f;
        const bool paints = cam->clearFlags == CameraClearFlags::Skybox || cam->clearFlags == CameraClearFlags::SolidColor;
        // Returns at the first screen camera, which is also the first drawn because cameras_ is
        // sorted by depth. Later ones don't matter, as their painting comes too late to replace a
        // clear. A full-screen camera that clears only depth gives true, since last frame's
        // colours would show through.
        return !(fullScreen && paints);
    }
    // With no screen camera at all, the interface still needs a clean background.
    return true;
}

// The meshes this camera sees: opaque ones front to back, so the depth test spares the
// pixels behind them, blended ones back to front over them.
void GlRenderer::CollectMeshes(const View& view) {
    // Rebuilt for each camera, because the layers it draws and the distances used for sorting are
    // its own.
    items_.clear();
    blended_.clear();
    shadowCasters_.clear();
    for (MeshRenderer* mr : meshRenderers_) {
        if (!mr->mesh || mr->materials.empty() || !Visible(*mr, view.cam)) continue;
        const GlMesh* gm = res_->MeshFor(*mr->mesh);
        const glm::mat4 model = mr->transform().localToWorldMatrix();
        // A w of 1 transforms the centre as a point; the 0 on the next line leaves the translation
        // out, as a size has no place. A quarter turn about y takes a size of (4, 1, 2) to (2, 1,
        // -4), which is why the sizes go through abs before use.
        const Vec3 centre = Vec3(model * Vec4((mr->mesh->boundsMin + mr->mesh->boundsMax) * 0.5f, 1.0f));
        const Vec3 ext = Vec3(model * Vec4(mr->mesh->boundsMax - mr->mesh->boundsMin, 0.0f));
        const float dist = NearestDistance(centre, ext, view.camPos);
        // Depth along the view direction, negative behind the camera.
        const float along = glm::dot(centre - view.camPos, view.camFwd);
        const auto& subs = mr->mesh->subMeshes;
        // The material at index i draws the submesh at i, and materials beyond the last submesh
        // draw the whole mesh. With two submeshes and three materials, the third is laid over
        // everything. Submeshes without a material aren't drawn.
        for (size_t i = 0; i < mr->materials.size(); ++i) {
            DrawItem it;
            it.mesh = gm;
            it.material = &mr->materials[i];
            it.model = model;
            if (i < subs.size()) {
                it.indexStart = subs[i].indexStart;
                it.indexCount = subs[i].indexCount;
            } else {
                it.indexStart = 0;
                it.indexCount = static_cast<uint32_t>(mr->mesh->indices.size());
            }
            // Looked up here rather than while drawing, so that OpaqueFirst can put equal textures
            // side by side.
            it.texture = res_->Texture(it.material->mainTextureView()).id;
            // The sorting order outweighs the material's offset: order 1 with offset 50 gives
            // 1050, still before order 2 at 2000. This holds while offsets under neighbouring
            // orders differ by less than 1000.
            it.order = mr->sortingOrder * 1000 + it.material->renderQueueOffset;
            // An opaque or cutout material whose colour has become see-through counts as blended
            // too, so a mesh can fade out without changing its blend mode. The small margin keeps
            // an alpha that rounding left just under 1 on the opaque path.
            it.blended = it.material->blend == BlendMode::Transparent || it.material->blend == BlendMode::Additive ||
                         it.material->color().a < 0.999f;
            // Two different measures, never compared with each other because they end up in
            // different lists. Blended items need view depth for back to front order; opaque ones
            // use the nearest point of their box.
            it.distance = it.blended ? along : dist;
            it.size = std::max({std::abs(ext.x), std::abs(ext.y), std::abs(ext.z)});
            (it.blended ? blended_ : items_).push_back(it);
        }
        // Outside the material loop, so that a renderer with several materials throws one shadow
        // instead of several darkening each other.
        if (mr->castShadows && view.shadows) {
            // Blob shadows for small things (the ball, players); the stands cast none.
            float size = std::max(std::abs(ext.x), std::abs(ext.z));
            if (size > 0.0f && size < 2.5f) shadowCasters_.push_back({centre, size});
        }
    }
    // Ties among opaque items may fall either way, since the depth test settles what is seen.
    // Blended ones are sorted stably, so items at the same depth keep the scene's order and don't
    // swap from frame to frame.
    std::sort(items_.begin(), items_.end(), DrawItem::OpaqueFirst);
    std::stable_sort(blended_.begin(), blended_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
}

// Uniforms belong to a program, so what is the same for the whole camera is sent to both lit
// programs. What changes from item to item is left to DrawMeshes.
void GlRenderer::SetLitUniforms(const View& view) {
    const Vec3 ambient = ToVec3(view.settings.ambientLight);
    // Switched-off fog reaches the shaders as a start and an end of 0.
    const Vec2 fog = view.settings.fog ? Vec2(view.settings.fogStartDistance, view.settings.fogEndDistance) : Vec2(0.0f);
    for (GlProgram* p : {&res_->litCutout, &res_->lit}) {
        GlProgram& lit = *p;
        glUseProgram(lit.id);
        glUniformMatrix4fv(lit.U("uViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProj));
        glUniform3fv(lit.U("uLightDir"), 1, glm::value_ptr(view.lightDir));
        glUniform3fv(lit.U("uLightColor"), 1, glm::value_ptr(view.lightColor));
        // The ambient colour is split into a brighter part from above and a darker one from below:
        // 0.5 becomes 0.575 and 0.3.
        glUniform3fv(lit.U("uAmbientSky"), 1, glm::value_ptr(ambient * 1.15f));
        glUniform3fv(lit.U("uAmbientGround"), 1, glm::value_ptr(ambient * 0.6f));
        glUniform3fv(lit.U("uCamPos"), 1, glm::value_ptr(view.camPos));
        glUniform3fv(lit.U("uFogColor"), 1, glm::value_ptr(ToVec3(view.settings.fogColor)));
        glUniform2fv(lit.U("uFog"), 1, glm::value_ptr(fog));
    }
    // glBindTexture acts on the active unit, so the meshes' textures land on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

// Draws in the order given and changes programs as the items ask for it, since reordering by
// program would undo the sorting. Culling, blending and the depth mask stay as the last item set
// them, so the caller has to put them right.
void GlRenderer::DrawMeshes(const std::vector<DrawItem>& list) {
    GlProgram* current = &res_->lit;
    glUseProgram(current->id);
    for (const DrawItem& it : list) {
        const Material& m = *it.material;
        // Chosen by the material's own mode, so a cutout mesh that is fading keeps the cutout
        // program while it is blended.
        GlProgram* wanted = m.blend == BlendMode::Cutout ? &res_->litCutout : &res_->lit;
        if (wanted != current) {
            current = wanted;
            glUseProgram(current->id);
        }
        GlProgram& lit = *current;
        // Both sides of a see-through surface are drawn, because its far side may be visible
        // through the near one.
        if (m.doubleSided || it.blended) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
        }
        // An opaque material at alpha 0.4 is marked blended, but its own mode would switch
        // blending off and paint it solid, so Transparent takes its place. Additive keeps its own
        // blending.
        SetBlend(it.blended && m.blend != BlendMode::Additive ? BlendMode::Transparent : m.blend);
        // A pane that wrote depth would hide any blended surface drawn after it and lying behind,
        // so only opaque items write it.
        glDepthMask(it.blended ? GL_FALSE : GL_TRUE);
        glBindTexture(GL_TEXTURE_2D, it.texture);
        Color c = m.color();
        glUniform4f(lit.U("uColor"), c.r, c.g, c.b, c.a);
        Color e = m.HasProperty(Material::EMISSION) ? m.GetColor(Material::EMISSION) : Color::Clear();
        glUniform3f(lit.U("uEmission"), e.r, e.g, e.b);
        glUniform1f(lit.U("uLit"), m.shader == "Unlit" ? 0.0f : 1.0f);
        glUniform1f(lit.U("uAlphaCut"), 0.5f);
        glUniform4f(lit.U("uUvST"), m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
        glUniformMatrix4fv(lit.U("uModel"), 1, GL_FALSE, glm::value_ptr(it.model));
        // Normals need the inverse transpose to stay at right angles to the surface when the scale
        // is uneven: a mesh stretched by 2 along x has its normals' x multiplied by 0.5. The scale
        // must not be 0 on any axis, as such a matrix has no inverse.
        glm::mat3 nm = glm::inverseTranspose(glm::mat3(it.model));
        glUniformMatrix3fv(lit.U("uNormalMat"), 1, GL_FALSE, glm::value_ptr(nm));
        glBindVertexArray(it.mesh->vao);
        // The last argument is a byte offset into the index buffer, not a real pointer. Indices
        // take four bytes, so a submesh starting at index 300 begins at byte 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(it.indexStart) * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(it.indexCount / 3);
    }
}

// After the opaque meshes, at the far plane: only the pixels nothing covers pay for it.
void GlRenderer::DrawSky(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky leaves the depth as it was, so the passes that follow are tested against the meshes
    // alone.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    GlProgram& p = res_->sky;
    glUseProgram(p.id);
    // Takes positions on the screen back into the world, from which a view direction can be found
    // for a pixel.
    glm::mat4 inv = glm::inverse(view.viewProj);
    glUniformMatrix4fv(p.U("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(p.U("uTop"), 1, glm::value_ptr(ToVec3(view.settings.skyTopColor)));
    glUniform3fv(p.U("uHorizon"), 1, glm::value_ptr(ToVec3(view.settings.skyHorizonColor)));
    glUniform3fv(p.U("uGround"), 1, glm::value_ptr(ToVec3(view.settings.skyGroundColor)));
    glUniform3fv(p.U("uSunDir"), 1, glm::value_ptr(view.lightDir));
    glUniform3fv(p.U("uSunColor"), 1, glm::value_ptr(view.lightColor));
    glBindVertexArray(res_->skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

// Shadow blobs on the ground, under things that fly low enough to throw one.
void GlRenderer::DrawShadows(const View& view) {
    if (shadowCasters_.empty()) return;
    GlProgram& un = res_->unlit;
    glUseProgram(un.id);
    glUniformMatrix4fv(un.U("uViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform1f(un.U("uAlphaCut"), 0.0f);
    // The blobs lie almost in the ground's plane, where rounding would make the two flicker
    // through each other. The negative offset pulls them a little towards the camera in depth
    // without moving them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    batch_.Begin();
    batch_.Use(res_->Texture("proc/blob").id);
    const Vec3 lightDir = view.lightDir;
    for (const auto& [centre, size] : shadowCasters_) {
        float height = std::max(centre.y, 0.0f);
        // The shadow fades and spreads with height: with the centre 4 up, it has half its strength
        // and a half-width of 1.5 times the size. From 8 up there is none. The centre is that of
        // the bounds, so a figure 1.8 tall standing on the ground already counts as 0.9 high.
        float fade = std::clamp(1.0f - height / 8.0f, 0.0f, 1.0f);
        if (fade <= 0.0f) continue;
        float r = size * (1.1f + height * 0.1f);
        // Straight down, nudged along the light so it reads as cast by the sun.
        Vec3 c(centre.x, 0.005f, centre.z);
        // The nudge is half the true distance the light would carry the shadow. For a light along
        // (0.3, -1, 0.4) and a height of 2, x moves by 0.3 and z by 0.4. A nearly level light is
        // left out, because dividing by its small y would throw the blob far away.
        if (std::abs(lightDir.y) > 0.2f) {
            c.x -= lightDir.x / lightDir.y * height * 0.5f;
            c.z -= lightDir.z / lightDir.y * height * 0.5f;
        }
        const Vec3 p[4] = {c + Vec3(-r, 0, -r), c + Vec3(-r, 0, r), c + Vec3(r, 0, r), c + Vec3(r, 0, -r)};
        const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        batch_.Quad(p, uv, Color(0.0f, 0.0f, 0.0f, fade));
    }
    // The offset applies when the draw is made, not when the quads are pushed, so the batch has to
    // go out before it is switched off.
    batch_.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Lines and trails: ribbons that face the camera.
void GlRenderer::DrawStrips(const View& view) {
    for (LineRenderer* lr : lines_) {
        // A ribbon needs two points; one has no direction.
        if (!Visible(*lr, view.cam) || lr->positionCount() < 2) continue;
        batch_.Use(res_->Texture(lr->texture).id, lr->additive ? BlendMode::Additive : BlendMode::Transparent);
        stripPoints_.clear();
        for (int i = 0; i < lr->positionCount(); ++i) stripPoints_.push_back(lr->WorldPosition(i));
        // Repeating the first point adds the closing segment, so t reaches 1 back at the start.
        if (lr->loop) stripPoints_.push_back(stripPoints_.front());
        // The camera's up is the side the ribbon falls back on where neighbouring points coincide
        // or the line runs straight at the eye.
        batch_.Strip(stripPoints_, view.camPos, view.camUp, [&](float t) { return lr->WidthAt(t); },
                     [&](float t) { return lr->ColorAt(t); });
    }
    for (TrailRenderer* tr : trails_) {
        // One recorded point is enough, because the object's own position is added as the last one
        // and joins the ribbon to it.
        if (!Visible(*tr, view.cam) || tr->points().empty()) continue;
        batch_.Use(res_->White().id, tr->additive ? BlendMode::Additive : BlendMode::Transparent);
        // From the oldest point (t = 0) to the object (t = 1).
        stripPoints_.clear();
        for (const auto& pt : tr->points()) stripPoints_.push_back(pt.position);
        stripPoints_.push_back(tr->transform().position());
        // The end values come first since t starts at the oldest point. With an end width of 0.1
        // and a start width of 0.5, the middle of the trail is 0.3 wide.
        batch_.Strip(stripPoints_, view.camPos, view.camUp, [&](float t) { return Lerp(tr->endWidth, tr->startWidth, t); },
                     [&](float t) { return Color::Lerp(tr->endColor, tr->startColor, t); });
    }
}

// Sprites, back to front.
void GlRenderer::DrawSprites(const View& view) {
    sprites_.clear();
    for (SpriteRenderer* sr : spriteRenderers_)
        if (Visible(*sr, view.cam))
            sprites_.push_back({glm::dot(sr->transform().position() - view.camPos, view.camFwd), sr});
    // The sorting order decides first, and within one order the farther sprite is drawn first, so
    // nearer ones are laid over it.
    std::sort(sprites_.begin(), sprites_.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
        return a.first > b.first;
    });
    for (const auto& [dist, sr] : sprites_) {
        // Leaves out sprites whose origin is behind the camera or almost touching it. The loop
        // goes on rather than stopping, because the distances start afresh with each sorting
        // order.
        if (dist < view.cam.nearClipPlane * 0.5f) continue;
        const Transform& t = sr->transform();
        Vec3 scale = t.lossyScale();
        float w = sr->size.x * scale.x, h = sr->size.y * scale.y;
        // The pivot is the share of the sprite that lies left of and below the object. A sprite 2
        // by 3 with pivot (0.5, 0) runs from -1 to 1 across and from 0 to 3 upwards, so it stands
        // on its object.
        float x0 = -sr->pivot.x * w, x1 = x0 + w, y0 = -sr->pivot.y * h, y1 = y0 + h;
        Vec3 right, up, origin = t.position();
        if (sr->billboard) {
            right = view.camRight;
            up = view.camUp;
            if (sr->billboardUpright) {
                // Turns only about the vertical, so a figure doesn't lean back when the camera
                // looks down. The tiny addition keeps normalize from dividing by zero when the
                // camera's right points straight up or down.
                right = glm::normalize(Vec3(view.camRight.x, 0.0f, view.camRight.z) + Vec3(1e-6f, 0.0f, 0.0f));
                up = VEC3_UP;
            }
        } else {
            right = t.rotation() * VEC3_RIGHT;
            up = t.rotation() * VEC3_UP;
        }
        const Vec3 p[4] = {origin + right * x0 + up * y0, origin + right * x0 + up * y1, origin + right * x1 + up * y1,
                           origin + right * x1 + up * y0};
        // Mirrors the picture and not the quad, so the sprite keeps its place around the pivot.
        float u0 = sr->flipX ? 1.0f : 0.0f, u1 = 1.0f - u0, v0 = sr->flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
        const Vec2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        batch_.Use(res_->Texture(sr->sprite).id, sr->additive ? BlendMode::Additive : BlendMode::Transparent);
        batch_.Quad(p, uv, sr->color);
    }
}

void GlRenderer::DrawParticles(const View& view) {
    for (ParticleSystem* ps : particles_) {
        if (!Visible(*ps, view.cam) || ps->particleCount() == 0) continue;
        const std::string_view tex = ps->texture.empty() ? std::string_view("proc/dot") : std::string_view(ps->texture);
        batch_.Use(res_->Texture(tex).id, ps->additive ? BlendMode::Additive : BlendMode::Transparent);
        const float scale = ps->transform().lossyScale().x;
        // Drawn in the order the system holds them, without sorting by distance.
        for (const ParticleSystem::Particle& pt : ps->particles()) {
            Vec3 c = ps->WorldPosition(pt);
            // Particles simulated in local space grow with their object, by the x scale alone;
            // those in world space keep their own size.
            float half = pt.size * 0.5f * (ps->simulationSpace == ParticleSimulationSpace::Local ? scale : 1.0f);
            float rad = pt.rotation * DEG2RAD;
            // The quad's two axes turn together in the camera's plane, so a rotated particle still
            // faces it. At 90 degrees r points along the camera's up and u along its left.
            Vec3 r = (view.camRight * std::cos(rad) + view.camUp * std::sin(rad)) * half;
            Vec3 u = (view.camUp * std::cos(rad) - view.camRight * std::sin(rad)) * half;
            const Vec3 p[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
            const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            batch_.Quad(p, uv, pt.color);
        }
    }
}

void GlRenderer::DrawWorldTexts(const View& view) {
    for (TextMesh* tm : textMeshes_)
        if (Visible(*tm, view.cam) && !tm->text.empty()) DrawWorldText(*tm, view);
}

// Each line of a 3D text is a textured quad facing the camera (or lying in the object's plane).
void GlRenderer::DrawWorldText(const TextMesh& tm, const View& view) {
    const Transform& t = tm.transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 right = tm.billboard ? view.camRight : t.rotation() * VEC3_RIGHT;
    const Vec3 up = tm.billboard ? view.camUp : t.rotation() * VEC3_UP;
    const float lineH = tm.lineHeight() * scale.y * tm.lineSpacing;
    const int lines = tm.lineCount();
    const float blockH = lineH * static_cast<float>(lines);
    // Anchor: which point of the block sits on the object.
    const int ax = static_cast<int>(tm.anchor) % 3, ay = static_cast<int>(tm.anchor) / 3;
    const float top = ay == 0 ? 0.0f : (ay == 1 ? blockH * 0.5f : blockH);
    // Cuts the next line off the front of the text and moves the rest past the break. After the
    // last line it gives empty ones, so a line count that is too high does no harm.
    auto lineAt = [](std::string_view& rest) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        return line;
    };
    auto widthOf = [&](const TextImage& img) {
        return lineH * static_cast<float>(img.width) / static_cast<float>(std::max(img.height, 1));
    };
    // The block is as wide as its widest line; `alignment` places each line inside it.
    float blockW = 0.0f;
    std::string_view rest(tm.text);
    for (int li = 0; li < lines; ++li)
        blockW = std::max(blockW, widthOf(text_->Line(lineAt(rest), WORLD_TEXT_PIXELS, tm.bold)));
    const float left = ax == 0 ? 0.0f : (ax == 1 ? -blockW * 0.5f : -blockW);
    // Rewound, because measuring the widths used the text up.
    rest = tm.text;
    for (int li = 0; li < lines; ++li) {
        const TextImage& img = text_->Line(lineAt(rest), WORLD_TEXT_PIXELS, tm.bold);
        // A line without a picture draws nothing, but its number still counts in y1, so the gap
        // between its neighbours stays.
        if (!img.texture) continue;
        const float h = lineH, w = widthOf(img);
        const float x0 = tm.alignment == TextAlignment::Left     ? left
                         : tm.alignment == TextAlignment::Center ? left + (blockW - w) * 0.5f
                                                                 : left + blockW - w;
        const float y1 = top - lineH * static_cast<float>(li), y0 = y1 - h;
        const Vec3 o = t.position();
        const Vec3 p[4] = {o + right * x0 + up * y0, o + right * x0 + up * y1, o + right * (x0 + w) + up * y1,
                           o + right * (x0 + w) + up * y0};
        // The text's picture has its top row first, so v is 0 at the top of the quad and 1 at the
        // bottom.
        const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        batch_.Use(img.texture);
        if (tm.outlineColor.a > 0.0f) {
            // Four copies pushed 4% of the line's height to the sides stand out round the glyphs.
            // They are pushed before the text so that it covers them, which works at one depth
            // because depth writes are off.
            const float d = h * 0.04f;
            for (Vec3 off : {right * d, -right * d, up * d, -up * d}) {
                const Vec3 q[4] = {p[0] + off, p[1] + off, p[2] + off, p[3] + off};
                batch_.Quad(q, uv, tm.outlineColor);
            }
        }
        batch_.Quad(p, uv, tm.color);
    }
}

void GlRenderer::DrawUi() {
    canvases_.clear();
    // Canvases that aren't roots are left out here, as the walk from their root reaches them;
    // listing them too would draw them twice.
    for (Canvas* c : allCanvases_)
        if (c->enabled() && c->isRootCanvas()) canvases_.push_back(c);
    if (canvases_.empty()) return;
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    BeginScreenPass();
    clip_ = Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_));
    glDisable(GL_SCISSOR_TEST);
    // There is no depth in this pass, so what is drawn later lies on top: canvases by sorting
    // order, a parent beneath its children, and siblings in their order.
    for (Canvas* c : canvases_) DrawUiNode(c->gameObject());
    batch_.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// The corners go bottom left, top left, top right, bottom right, and the four colours must follow
// the same order. A uvRect with a negative height turns the picture upside down, which the text
// passes use. The texture has to be chosen with batch_.Use before the call.
void GlRenderer::UiQuad(const Rect& r, const Rect& uvRect, const Color c[4]) {
    const Vec3 p[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    const Vec2 uv[4] = {{uvRect.xMin(), uvRect.yMin()}, {uvRect.xMin(), uvRect.yMax()},
                        {uvRect.xMax(), uvRect.yMax()}, {uvRect.xMax(), uvRect.yMin()}};
    batch_.Quad(p, uv, c);
}

void GlRenderer::DrawUiNode(const GameObject& object) {
    // An inactive object ends the walk here, so nothing below it is drawn either.
    if (!object.activeInHierarchy()) return;
    Rect savedClip = clip_;
    bool clipped = false;
    const UILayout layout = RectTransform::LayoutOf(object);
    const Rect screen = layout.ScreenRect();

    if (const Image* img = object.GetComponent<Image>(); img && img->enabled()) DrawImage(*img, layout, screen);
    if (const Text* txt = object.GetComponent<Text>(); txt && txt->enabled()) DrawText(*txt, layout, screen);

    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        // The scissor rectangle applies when a batch is drawn. What was pushed before the mask,
        // including this object's own image and text, must go out first, so that only the children
        // are clipped.
        batch_.Flush();
        // Intersecting means that a mask inside another can narrow the visible area but not widen
        // it.
        clip_ = clip_.Intersect(screen);
        clipped = true;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(clip_.x), static_cast<GLint>(clip_.y), static_cast<GLsizei>(clip_.width + 0.5f),
                  static_cast<GLsizei>(clip_.height + 0.5f));
    }
    for (Transform* child : object.transform().children()) DrawUiNode(child->gameObject());
    if (clipped) {
        // The children have to be drawn while their clip is still in force.
        batch_.Flush();
        clip_ = savedClip;
        // Back at the whole screen the test is simply switched off. Otherwise this mask sat inside
        // another one, whose rectangle must be set again for the siblings still to come.
        bool full = clip_.x <= 0.0f && clip_.y <= 0.0f && clip_.width >= width_ && clip_.height >= height_;
        if (full) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glScissor(static_cast<GLint>(clip_.x), static_cast<GLint>(clip_.y),
                      static_cast<GLsizei>(clip_.width + 0.5f), static_cast<GLsizei>(clip_.height + 0.5f));
        }
    }
}

// Nine pieces: the corners keep their size, the edges stretch one way, the middle both.
// Borders wider than the rectangle shrink evenly so the corners meet instead of crossing.
void GlRenderer::DrawSliced(const Image& img, float texW, float texH, Vec2 scale, const Rect& r, const Color& c) {
    const float ppu = img.pixelsPerUnit > 0.0f ? img.pixelsPerUnit : 1.0f;
    // Borders are given in texture pixels and brought to the screen here: 20 at a scale of 1.5
    // with 2 pixels per unit becomes 15.
    float bl = img.border.x * scale.x / ppu, bb = img.border.y * scale.y / ppu;
    float br = img.border.z * scale.x / ppu, bt = img.border.w * scale.y / ppu;
    // Borders of 30 and 10 in a width of 20 are multiplied by 20 / 40 = 0.5, giving 15 and 5.
    if (bl + br > r.width && bl + br > 0.0f) {
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0.0f) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // Taken from the full borders even when the ones on screen have shrunk, so a squeezed corner
    // shows all of its art at a smaller size. A border of 16 in a texture 64 wide puts the cuts at
    // 0.25 and 0.75.
    const float us[4] = {0.0f, img.border.x / texW, 1.0f - img.border.z / texW, 1.0f};
    const float vs[4] = {0.0f, img.border.y / texH, 1.0f - img.border.w / texH, 1.0f};
    const Color cs[4] = {c, c, c, c};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A border of 0, or borders that meet, leave pieces without area, which are skipped.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            UiQuad(Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]),
                   Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), cs);
        }
}

void GlRenderer::DrawImage(const Image& img, const UILayout& layout, const Rect& screen) {
    Color c = img.EffectiveColor();
    // Also guards the divisions by width and height further down.
    if (c.a <= 0.0f || screen.width <= 0.0f || screen.height <= 0.0f) return;
    const GlTexture& tex = res_->Texture(img.sprite);
    batch_.Use(tex.id);
    Rect r = screen;
    // Fits the picture inside the rectangle and centres it. A square texture in 200 by 100 is
    // limited by the height: it becomes 100 wide and starts 50 further right.
    if (img.preserveAspect && !img.sprite.empty() && tex.height > 0) {
        float aspect = static_cast<float>(tex.width) / static_cast<float>(tex.height);
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    // Sliced images end here, so a fill amount has no effect on them. Without a sprite there is
    // nothing to cut, and the plain quad below is used.
    if (img.type == Image::Type::Sliced && !img.sprite.empty() && tex.width > 0 && tex.height > 0) {
        DrawSliced(img, static_cast<float>(tex.width), static_cast<float>(tex.height), layout.scale, r, c);
        return;
    }
    const Color cs[4] = {c, c, c, c};
    const float fill = img.fillAmount();
    if (img.type != Image::Type::Filled || fill >= 1.0f) {
        UiQuad(r, Rect(0, 0, 1, 1), cs);
        return;
    }
    if (fill <= 0.0f) return;
    if (img.fillMethod == Image::FillMethod::Horizontal || img.fillMethod == Image::FillMethod::Vertical) {
        bool horizontal = img.fillMethod == Image::FillMethod::Horizontal;
        bool fromEnd = img.fillOrigin == 1;
        // The quad and its texture area are cut by the same share, so the picture is uncovered
        // rather than squeezed. A fill of 0.25 from the far end of 200 pixels draws the last 50
        // with u from 0.75 to 1.
        Rect part = r, uv(0, 0, 1, 1);
        if (horizontal) {
            part.width = r.width * fill;
            uv.width = fill;
            if (fromEnd) {
                part.x = r.xMax() - part.width;
                uv.x = 1.0f - fill;
            }
        } else {
            part.height = r.height * fill;
            uv.height = fill;
            if (fromEnd) {
                part.y = r.yMax() - part.height;
                uv.y = 1.0f - fill;
            }
        }
        UiQuad(part, uv, cs);
        return;
    }
    // Radial fills: a fan from the centre (360), an edge's middle (180) or a corner (90).
    // Angles are counter-clockwise from +x; a clockwise fill sweeps towards lower angles.
    constexpr float PI = 3.14159265f, DEG = PI / 180.0f;
    // Keeps the index inside the four-entry tables below.
    const int o = std::clamp(img.fillOrigin, 0, 3);
    const bool cw = img.fillClockwise;
    Vec2 centre = r.center();
    float span = 360.0f, startAngle = 0.0f;
    if (img.fillMethod == Image::FillMethod::Radial360) {
        static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        startAngle = starts[o];
    } else if (img.fillMethod == Image::FillMethod::Radial180) {
        span = 180.0f;
        static const Vec2 centres[4] = {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
        static const float cwStarts[4] = {180.0f, 270.0f, 360.0f, 90.0f};
        centre = r.min() + centres[o] * r.size();
        // The tables hold the clockwise starts; the other way begins at the opposite end of the
        // same half circle. From the bottom edge's middle, clockwise runs from 180 down to 0 and
        // counter-clockwise from 0 up to 180.
        startAngle = cw ? cwStarts[o] : cwStarts[o] - 180.0f;
    } else {
        span = 90.0f;
        static const Vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        static const float cwStarts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
        centre = r.min() + corners[o] * r.size();
        // The same with a quarter circle: from the bottom left corner, clockwise runs from 90 down
        // to 0 and counter-clockwise from 0 up to 90.
        startAngle = cw ? cwStarts[o] : cwStarts[o] - 90.0f;
    }
    const float dir = cw ? -1.0f : 1.0f;
    const float sweep = span * fill;
    // Even steps, plus the rectangle's corners that the sweep passes so its edges stay straight.
    fan_.clear();
    // About one step for each 7.5 degrees: a sweep of 90 takes 12, and a very small one still
    // takes 2.
    const int steps = std::max(2, static_cast<int>(sweep / 7.5f));
    // The fan's angles are kept relative to the start and grow in the direction of the sweep, so
    // both directions share the code below.
    for (int i = 0; i <= steps; ++i) fan_.push_back(sweep * static_cast<float>(i) / static_cast<float>(steps));
    for (Vec2 corner : {r.min(), Vec2(r.xMax(), r.yMin()), r.max(), Vec2(r.xMin(), r.yMax())}) {
        Vec2 d = corner - centre;
        // In a quarter fill one corner is the centre itself, and no angle leads to it.
        if (glm::dot(d, d) < 1e-6f) continue;
        float ca = std::atan2(d.y, d.x) / DEG;
        // Finds how far into the sweep a corner comes. In a square filled clockwise from the
        // bottom, the top right corner lies at 45 degrees: (45 + 90) * -1 + 720 = 585, which
        // leaves 225. The 720 keeps the number positive, because fmod would otherwise return a
        // negative remainder.
        float rel = std::fmod((ca - startAngle) * dir + 720.0f, 360.0f);
        if (rel > 0.0f && rel < sweep) fan_.push_back(rel);
    }
    // The corners were added at the end, and the triangles join neighbouring angles, so they have
    // to be put in their places first.
    std::sort(fan_.begin(), fan_.end());
    // A point's texture position is its place in the rectangle, so the picture stays still while
    // the fan uncovers it.
    auto uvOf = [&](Vec2 p) { return Vec2((p.x - r.x) / r.width, (p.y - r.y) / r.height); };
    auto vertexAt = [&](float rel) {
        Vec2 p = RectEdge(r, centre, (startAngle + dir * rel) * DEG);
        return DynVertex{Vec3(p, 0.0f), uvOf(p), c};
    };
    const DynVertex hub{Vec3(centre, 0.0f), uvOf(centre), c};
    DynVertex prev = vertexAt(fan_.front());
    for (size_t i = 1; i < fan_.size(); ++i) {
        DynVertex next = vertexAt(fan_[i]);
        // The winding changes with the fill's direction, which does no harm because
        // BeginScreenPass has switched culling off.
        batch_.Triangle(hub, prev, next);
        prev = next;
    }
}

void GlRenderer::DrawText(const Text& txt, const UILayout& layout, const Rect& screen) {
    if (txt.text.empty()) return;
    Color base = txt.EffectiveColor();
    if (base.a <= 0.0f) return;
    // The shadow, the outline and the gradient have alphas of their own, so the share is separated
    // here to be applied to each. A text colour of 0.8 that comes out as 0.4 gives 0.5.
    const float alpha = base.a / std::max(txt.color.a, 1e-6f);  // the canvas groups' share
    // The text is rendered at its final size on screen instead of being stretched: size 20 at a
    // scale of 1.5 asks for 30 pixels. It never goes below 4.
    int px = std::max(4, static_cast<int>(std::lround(static_cast<float>(txt.fontSize) * layout.scale.y)));
    bool bold = txt.font.find("Bold") != std::string::npos || txt.font.find("bold") != std::string::npos;
    const auto& lines = txt.Lines();
    // An empty line is used for its height alone, so the spacing doesn't depend on what the lines
    // say.
    const TextImage& probe = text_->Line("", px, bold);
    float lineH = static_cast<float>(probe.height) * txt.lineSpacing;
    float blockH = lineH * static_cast<float>(lines.size());
    int ax = static_cast<int>(txt.alignment) % 3, ay = static_cast<int>(txt.alignment) / 3;
    // The alignment counts like the anchor in DrawWorldText, from the top left. Two lines of 30
    // centred on y = 100 start at 100 + 60 / 2 = 130 and run down to 70.
    float top = ay == 0 ? screen.yMax() : (ay == 1 ? screen.center().y + blockH * 0.5f : screen.yMin() + blockH);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextImage& img = text_->Line(lines[i], px, bold);
        if (!img.texture) continue;
        float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        float x = ax == 0 ? screen.xMin() : (ax == 1 ? screen.center().x - w * 0.5f : screen.xMax() - w);
        // Rounded to whole pixels, as is yTop, so that the text's pixels fall on the screen's and
        // stay sharp.
        x = std::floor(x + 0.5f);
        float yTop = std::floor(top - lineH * static_cast<float>(i) + 0.5f);
        Rect r(x, yTop - h, w, h);
        auto at = [&](float y) {
            // The gradient spans the whole block, not each line: at a line spacing of 1, the upper
            // of two lines runs from 0.5 to 1 and the lower from 0 to 0.5.
            float h01 = blockH > 0.0f ? std::clamp((y - (top - blockH)) / blockH, 0.0f, 1.0f) : 0.5f;
            Color c = txt.ColorAt(h01);
            c.a *= alpha;
            return c;
        };
        Color bottom = at(r.yMin()), topC = at(r.yMax());
        const Color cs[4] = {bottom, topC, topC, bottom};
        batch_.Use(img.texture);
        // Shadow first, then the outline as copies pushed round the glyphs, then the text.
        if (txt.shadowColor.a > 0.0f) {
            Color sc = txt.shadowColor;
            sc.a *= alpha;
            const Color ss[4] = {sc, sc, sc, sc};
            // The offset follows the layout's scale and is then rounded, so the shadow stays as
            // sharp as the text.
            Vec2 d = txt.shadowOffset * layout.scale;
            UiQuad(Rect(r.x + std::round(d.x), r.y + std::round(d.y), r.width, r.height), Rect(0, 1, 1, -1), ss);
        }
        if (txt.outlineColor.a > 0.0f && txt.outlineWidth > 0.0f) {
            Color oc = txt.outlineColor;
            oc.a *= alpha;
            const Color os[4] = {oc, oc, oc, oc};
            // At least one pixel, so the outline doesn't vanish on a small screen. The diagonal
            // directions have length 1 like the straight ones, which keeps it equally wide all
            // round.
            const float w = std::max(1.0f, txt.outlineWidth * layout.scale.y);
            static const Vec2 dirs[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                         {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
            for (Vec2 d : dirs)
                UiQuad(Rect(r.x + d.x * w, r.y + d.y * w, r.width, r.height), Rect(0, 1, 1, -1), os);
        }
        UiQuad(r, Rect(0, 1, 1, -1), cs);  // text rows are stored top first
    }
}

// Screen-space drawing (the interface and the debug overlay): pixels with the origin at the
// bottom left, no depth, alpha blending, the unlit program.
void GlRenderer::BeginScreenPass() {
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    SetBlend(BlendMode::Transparent);
    GlProgram& un = res_->unlit;
    glUseProgram(un.id);
    // One unit is one pixel, and the interface's quads at z = 0 lie inside the depth range.
    glm::mat4 ortho = glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1.0f, 1.0f);
    glUniformMatrix4fv(un.U("uViewProj"), 1, GL_FALSE, glm::value_ptr(ortho));
    glUniform1f(un.U("uAlphaCut"), 0.0f);
    glActiveTexture(GL_TEXTURE0);
    // Begin also flushes, and by now that would use this pass's matrix, so the passes before must
    // have emptied the batch themselves. It makes the first Use set its texture and blend again.
    batch_.Begin();
}

void GlRenderer::DrawOverlay() {
    if (overlay_.empty()) return;
    BeginScreenPass();
    // The text grows with the window within limits: a height of 1080 gives 19 pixels, while 480
    // would give 8 and is raised to 12.
    int px = std::clamp(height_ / 55, 12, 28);
    const TextImage& probe = text_->Line("", px, false);
    float lineH = static_cast<float>(probe.height);
    float w = 0.0f;
    for (const std::string& l : overlay_) w = std::max(w, static_cast<float>(text_->Measure(l, px, false)));
    float pad = 6.0f;
    // The backing sits in the top left corner, as wide as the longest line and as high as all
    // lines, with the padding on each side.
    Rect back(0.0f, height_ - lineH * overlay_.size() - 2 * pad, w + 2 * pad, lineH * overlay_.size() + 2 * pad);
    const Color shade[4] = {Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0.55f)};
    batch_.Use(res_->White().id);
    UiQuad(back, Rect(0, 0, 1, 1), shade);
    const Color white[4] = {Color::White(), Color::White(), Color::White(), Color::White()};
    for (size_t i = 0; i < overlay_.size(); ++i) {
        const TextImage& img = text_->Line(overlay_[i], px, false);
        if (!img.texture) continue;
        // Rows count down from the top and y is the bottom of the row, hence i + 1. An empty line
        // still takes up its row.
        float y = height_ - pad - lineH * static_cast<float>(i + 1);
        batch_.Use(img.texture);
        UiQuad(Rect(pad, y, static_cast<float>(img.width), static_cast<float>(img.height)), Rect(0, 1, 1, -1), white);
    }
    batch_.Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

std::vector<uint8_t> GlRenderer::ReadPixels() const {
    std::vector<uint8_t> px(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows follow each other without padding, as the buffer's size and the flip below assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Waits until the GPU has finished the frame, so it is slow.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // OpenGL reads bottom row first; pictures are stored top row first.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. Half the height is enough, and with an odd height the middle
    // row stays where it is: of 5 rows, 0 changes with 4 and 1 with 3.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = px.data() + y * row;
        uint8_t* b = px.data() + (height_ - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    return px;
}

}  // namespace velmora
