// GPU-side caches of the renderer: shader programs, uploaded meshes, textures by path
// (procedural ones, PNG files, render textures) and a streaming batch for the geometry
// that changes every frame (sprites, lines, trails, particles, texts, the interface).
#pragma once

#include "render/Gl.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

class Resources;
struct Mesh;
struct RenderTexture;
struct Texture;

struct GlProgram {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;
    GLint U(const char* name);
};

struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    uint32_t version = 0;
};

struct GlTexture {
    GLuint id = 0;
    int width = 1, height = 1;
    uint64_t version = 0;  // of the engine texture it was uploaded from
    const Texture* source = nullptr;
};

struct GlTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    unsigned version = ~0u;
};

struct DynVertex {
    Vec3 pos;
    Vec2 uv;
    Color color;
};

class GlResources {
public:
    GlResources();
    ~GlResources();

    bool ok() const { return ok_; }

    GlProgram lit;        // meshes
    GlProgram litCutout;  // meshes whose texture cuts holes (the net)
    GlProgram unlit;    // dynamic geometry and the interface
    GlProgram sky;

    // Where textures come from: the running engine's resources (set every frame).
    void SetResources(Resources* resources) { resources_ = resources; }

    const GlMesh* MeshFor(const Mesh& mesh);
    // A texture by path (procedural, a PNG under assets/, or "rt:" + a render texture's
    // name). One that can't be loaded draws plain white; the engine has logged why.
    const GlTexture& Texture(std::string_view path);
    const GlTexture& White() { return Texture("proc/white"); }
    // A render texture's target, (re)built at its size.
    GlTarget* Target(const RenderTexture& rt);
    // Replaces (or adds) a texture made by the caller (text images).
    GLuint skyVao = 0;

    // Streaming geometry. Push triangles, then Flush() draws them with the bound program.
    std::vector<DynVertex> dyn;
    void PushQuad(const Vec3 p[4], const Vec2 uv[4], const Color c[4]);
    void PushQuad(const Vec3 p[4], const Vec2 uv[4], Color c);
    void PushTriangle(const DynVertex& a, const DynVertex& b, const DynVertex& c);
    // Draws and clears what was pushed; returns the triangles drawn.
    int Flush();

private:
    bool Build(GlProgram& p, const char* vs, const char* fs, const char* name, const char* defines = "");
    std::unordered_map<const Mesh*, GlMesh> meshes_;
    void Upload(GlTexture& t, const velmora::Texture& source);
    std::map<std::string, GlTexture, std::less<>> textures_;
    GlTexture shownTarget_;
    Resources* resources_ = nullptr;
    std::map<std::string, GlTarget, std::less<>> targets_;
    GLuint dynVao_ = 0, dynVbo_ = 0;
    size_t dynCapacity_ = 0;
    bool ok_ = false;
};

}  // namespace velmora
