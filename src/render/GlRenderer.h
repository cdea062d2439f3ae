// GlRenderer: draws the current scene with OpenGL 3.3 core (shaders kept to what
// OpenGL ES 3.0 also accepts): every enabled camera in depth order with the sky, meshes
// lit by the scene's directional light, shadow blobs, sprites, 3D texts, lines, trails
// and particles, then the interface canvases on top, then the debug overlay.
// It reads engine components only; it knows nothing of the game.
#pragma once

#include "render/Gl.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "render/BatchWriter.h"

namespace velmora {

class GlResources;
class TextCache;
class Camera;
class Canvas;
class Image;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;
class Text;
struct RenderTexture;
struct UILayout;

class GlRenderer : public IRenderBackend {
public:
    // Needs a current OpenGL 3.3 context (the Window makes it).
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (with the reason logged) if shaders failed to build or the font is missing.
    bool ok() const { return ok_; }

    void SetViewport(int width, int height) { width_ = width; height_ = height; }
    void Render(Engine& engine) override;

    // The debug overlay's lines (F3), drawn at the top-left over everything; empty hides it.
    void SetOverlayLines(std::vector<std::string> lines) { overlay_ = std::move(lines); }

    // Reads the last drawn frame (RGBA, rows top to bottom).
    std::vector<uint8_t> ReadPixels() const;
    const RenderStats& stats() const { return stats_; }

private:
    struct DrawItem;
    struct View;
    void Collect(const Scene& scene);
    void DrawWorld();
    bool ScreenNeedsClear() const;
    // One camera's frame, pass by pass.
    void DrawCamera(Camera& camera, int targetW, int targetH);
    void ClearCamera(const Camera& camera);
    void CollectMeshes(const View& view);
    void SetLitUniforms(const View& view);
    void DrawMeshes(const std::vector<DrawItem>& list);
    void DrawSky(const View& view);
    void DrawShadows(const View& view);
    void DrawStrips(const View& view);
    void DrawSprites(const View& view);
    void DrawParticles(const View& view);
    void DrawWorldTexts(const View& view);
    void DrawWorldText(const TextMesh& text, const View& view);
    void DrawUi();
    void DrawUiNode(const GameObject& object);
    void DrawImage(const Image& image, const UILayout& layout, const Rect& screen);
    void DrawSliced(const Image& image, float texW, float texH, Vec2 scale, const Rect& r, const Color& c);
    void DrawText(const Text& text, const UILayout& layout, const Rect& screen);
    void UiQuad(const Rect& r, const Rect& uv, const Color c[4]);
    void BeginScreenPass();
    void DrawOverlay();

    std::unique_ptr<GlResources> res_;
    std::unique_ptr<TextCache> text_;
    int width_ = 540, height_ = 960;
    bool ok_ = false;
    std::vector<std::string> overlay_;
    RenderStats stats_;
    BatchWriter batch_;
    uint64_t frame_ = 0;

    // Reused every frame, so a steady frame does not allocate.
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<LineRenderer*> lines_;
    std::vector<TrailRenderer*> trails_;
    std::vector<SpriteRenderer*> spriteRenderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TextMesh*> textMeshes_;
    std::vector<Canvas*> allCanvases_;
    Light* light_ = nullptr;
    const RenderSettings* settings_ = nullptr;
    std::vector<DrawItem> items_, blended_;
    std::vector<std::pair<Vec3, float>> shadowCasters_;  // centre, width
    std::vector<std::pair<float, SpriteRenderer*>> sprites_;
    std::vector<Canvas*> canvases_;
    std::vector<float> fan_;
    std::vector<Vec3> stripPoints_;
    Rect clip_;
};

}  // namespace velmora
