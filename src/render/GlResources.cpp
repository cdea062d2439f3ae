/*
 * Turns engine assets into OpenGL objects and keeps them until destruction. The constructor builds
 * four shader programs and one streaming vertex buffer; meshes, textures and render targets are
 * created the first time they are asked for and uploaded again when the asset's version number
 * moves on. Quads and triangles gather in the shared list dyn, and Flush draws them in one call
 * with whatever program, texture and blend state are bound at that moment. So a caller must flush
 * before changing any of that state. Construction, lookups, flushing and destruction all need the
 * OpenGL context to be current.
 */
#include "render/GlResources.h"

#include <cstring>

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/RenderTexture.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "render/ProceduralTextures.h"

namespace velmora {
namespace {

// Desktop OpenGL 3.3 core, or WebGL 2 in a page. The bodies below stay within GLSL ES
// 3.00, so only this header differs.
#ifdef __EMSCRIPTEN__
const char* HEADER = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
#else
const char* HEADER = "#version 330 core\n";
#endif

// Lighting is worked out per vertex: the software rasterisers the desktop build often
// runs on pay for every instruction per pixel, and our surfaces are flat or finely cut.
const char* LIT_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uLit;
uniform vec3 uCamPos;
uniform vec2 uFog;
out vec2 vUv;
out vec3 vLight;
out vec3 vSpecular;
out float vFog;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMat * aNormal);
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 toCam = normalize(uCamPos - w.xyz);
    float shine = pow(max(dot(reflect(uLightDir, n), toCam), 0.0), 24.0) * 0.15;
    vLight = mix(vec3(1.0), ambient + uLightColor * ndl, uLit);
    vSpecular = uLightColor * shine * uLit;
    vFog = uFog.y > uFog.x ? clamp((length(w.xyz - uCamPos) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    vUv = aUv * uUvST.xy + uUvST.zw;
    gl_Position = uViewProj * w;
}
)";

// The specular term is added after the texture and tint are multiplied in, so highlights keep the
// light's colour even on dark surfaces. Fog is mixed in last, so it also covers emission, and
// alpha passes through untouched by it. Built without CUTOUT, the shader never reads uAlphaCut; if
// the driver drops the uniform, its location is -1 and setting it does nothing.
const char* LIT_FS = R"(
in vec2 vUv;
in vec3 vLight;
in vec3 vSpecular;
in float vFog;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uAlphaCut;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
#ifdef CUTOUT
    // Only cut-out materials may discard: a shader that can discard has its depth test
    // run after it, so it would be shaded even where nearer surfaces hide it.
    if (base.a < uAlphaCut) discard;
#endif
    vec3 c = base.rgb * vLight + vSpecular + uEmission;
    fragColor = vec4(mix(c, uFogColor, vFog), base.a);
}
)";

// There is no model matrix: positions must already be in the space uViewProj takes. That lets one
// batch mix quads from many objects. The three locations must match the attributes set up on
// dynVao_ in the constructor.
const char* UNLIT_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The test is "less than or equal", so a cut of 0 still drops fully transparent pixels, which then
// write neither colour nor depth. The cut-out test in LIT_FS is a strict "less than" and keeps a
// pixel whose alpha equals the cut.
const char* UNLIT_FS = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform float uAlphaCut;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a <= uAlphaCut) discard;
    fragColor = c;
}
)";

// A full-screen triangle at the far plane. The view ray through a pixel is linear in
// screen position, so it is found at the three corners and interpolated.
const char* SKY_VS = R"(
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Above the horizon the square root makes the colour change fastest near it: at d.y = 0.25 it is
// already halfway to uTop. Below, uGround is reached in full at d.y = -1/6. The sun's disc fades
// in between cosines 0.9985 and 0.9995, about 3.1 to 1.8 degrees from its centre, and the wide
// glow around it is the cosine to the eighth power. uSunDir points the way the light travels,
// hence the minus sign.
const char* SKY_FS = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    vec3 c = d.y > 0.0 ? mix(uHorizon, uTop, sqrt(d.y)) : mix(uHorizon, uGround, min(-d.y * 6.0, 1.0));
    float sun = max(dot(d, -uSunDir), 0.0);
    float glow = sun * sun;
    glow *= glow;
    c += uSunColor * (smoothstep(0.9985, 0.9995, sun) * 0.8 + glow * glow * 0.12);
    fragColor = vec4(c, 1.0);
}
)";

// Returns 0 on failure, which is never a valid shader name, so callers can test the result
// directly. The name is used only in the log.
GLuint Compile(GLenum kind, const char* body, const char* name, const char* defines) {
    GLuint s = glCreateShader(kind);
    // The order matters: GLSL wants #version before any other code, and the defines must come
    // before the body that tests them.
    const char* parts[] = {HEADER, defines, body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint okFlag = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &okFlag);
    if (!okFlag) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader '") + name + "' failed to compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// A location of -1, for a uniform the program lacks or doesn't use, is cached like any other, so
// the driver is asked once per name. Locations belong to one link of the program, so the cache
// would be stale if the program were linked again.
GLint GlProgram::U(const char* name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    GLint loc = glGetUniformLocation(id, name);
    uniforms.emplace(name, loc);
    return loc;
}

// Compiles and links one program into p, returning false with the reason logged. After a failed
// link p keeps its id, so the destructor still deletes it.
bool GlResources::Build(GlProgram& p, const char* vs, const char* fs, const char* name, const char* defines) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, name, defines), f = Compile(GL_FRAGMENT_SHADER, fs, name, defines);
    if (!v || !f) return false;
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    // A shader attached to a program is only marked for deletion here; OpenGL frees it together
    // with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint okFlag = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &okFlag);
    if (!okFlag) {
        char log[2048];
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: program '") + name + "' failed to link: " + log);
        return false;
    }
    // glUniform1i writes to the program in use, so this one must be made current first. The value
    // stays with the program, so texture unit 0 need not be set again when drawing. The sky
    // program has no uTex; its location is -1, which OpenGL silently ignores.
    glUseProgram(p.id);
    glUniform1i(p.U("uTex"), 0);
    return true;
}

GlResources::GlResources() {
    RegisterProceduralTextures();
    // The first failure stops the chain, so later programs are not built and keep no id. The
    // buffers below are created either way.
    ok_ = Build(lit, LIT_VS, LIT_FS, "lit") && Build(litCutout, LIT_VS, LIT_FS, "lit cut-out", "#define CUTOUT\n") &&
          Build(unlit, UNLIT_VS, UNLIT_FS, "unlit") && Build(sky, SKY_VS, SKY_FS, "sky");
    // Stays without attributes: the sky's vertex shader makes its corners from gl_VertexID, but
    // the core profile still needs a vertex array bound to draw.
    glGenVertexArrays(1, &skyVao);
    glGenVertexArrays(1, &dynVao_);
    glGenBuffers(1, &dynVbo_);
    glBindVertexArray(dynVao_);
    // Must be bound before the attribute pointers are set, as each one records the buffer bound at
    // that moment. Flush may later give this buffer new storage without setting the pointers
    // again, because its name stays the same.
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(offsetof(DynVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(offsetof(DynVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DynVertex),
                          reinterpret_cast<void*>(offsetof(DynVertex, color)));
    glBindVertexArray(0);
    // Room for 65,536 vertices, or 21,845 whole triangles, before the list has to grow.
    dyn.reserve(1 << 16);
}

GlResources::~GlResources() {
    for (auto& [m, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    for (auto& [k, t] : textures_)
        if (t.source) glDeleteTextures(1, &t.id);  // the others share the white one
    for (auto& [k, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteVertexArrays(1, &dynVao_);
    glDeleteBuffers(1, &dynVbo_);
    glDeleteVertexArrays(1, &skyVao);
    for (GlProgram* p : {&lit, &litCutout, &unlit, &sky})
        if (p->id) glDeleteProgram(p->id);
}

// Meshes are found by address, so a copy of a mesh gets buffers of its own. Whoever edits a mesh
// must change its version, or the old geometry goes on being drawn.
const GlMesh* GlResources::MeshFor(const Mesh& mesh) {
    auto [it, fresh] = meshes_.try_emplace(&mesh);
    GlMesh& g = it->second;
    if (!fresh && g.version == mesh.version) return &g;
    if (fresh) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    g.version = mesh.version;
    // Eight floats a vertex: position, normal, uv. A mesh with too few normals or uvs gets an
    // upward normal and uv (0, 0) for the rest, so the arrays need not be equally long.
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * 8);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3& p = mesh.vertices[i];
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : VEC3_UP;
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0.0f);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    // The vertex array must be bound before the index buffer, because that binding is stored in
    // it; drawing the mesh then needs only the vertex array.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // The stride is 32 bytes, with the normal at byte 12 and the uv at byte 24. The locations
    // match those in LIT_VS.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // Unbound so that a later index buffer binding can't replace this mesh's own.
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return &g;
}

// Looks up a texture by path, loading it on first use; an empty path means plain white. A path
// with the render texture prefix that names no existing target falls through to the ordinary
// lookup.
const GlTexture& GlResources::Texture(std::string_view path) {
    if (path.empty()) path = "proc/white";
    if (path.starts_with(RenderTexture::PATH_PREFIX)) {
        if (RenderTexture* rt = RenderTexture::FromTexturePath(path)) {
            // Not cached under the path: the target is rebuilt when the size changes.
            GlTarget* t = Target(*rt);
            // One slot serves all render textures, so the returned reference holds only until the
            // next one is looked up; copy what you need before then.
            shownTarget_ = GlTexture{t->color, t->width, t->height, 0, nullptr};
            return shownTarget_;
        }
    }
    auto it = textures_.find(path);
    if (it != textures_.end()) {
        GlTexture& t = it->second;
        // Picks up an image changed since its upload. If the source is empty for now, the earlier
        // picture stays in use.
        if (t.source && t.source->version != t.version && !t.source->empty()) Upload(t, *t.source);
        return t;
    }
    const velmora::Texture* source = nullptr;
    if (resources_) {
        RegisterShirtTexture(path, resources_);
        source = resources_->LoadTexture(path);
    }
    GlTexture& t = textures_[std::string(path)];
    if (!source || source->empty()) {
        // Drawn white from now on; the loader has said what was wrong.
        if (path != "proc/white") t = White();
        return t;
    }
    // Setting source marks this entry as the owner of its OpenGL texture: the destructor deletes
    // only those, and later lookups compare versions through it.
    t.source = source;
    Upload(t, *source);
    return t;
}

// Serves both first upload and refresh. The id is kept on a refresh, so places that hold it see
// the new image.
void GlResources::Upload(GlTexture& t, const velmora::Texture& source) {
    // Textures load in the middle of batched drawing: leave the bound texture as it was,
    // or the pending batch would be drawn with this one.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (!t.id) glGenTextures(1, &t.id);
    t.width = source.width;
    t.height = source.height;
    t.version = source.version;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.width, source.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.pixels.data());
    // Repeating lets uUvST tile a surface: with a scale of 2, a uv of 1 becomes 2 and the image
    // shows twice.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Has to follow glTexImage2D, since the smaller levels are computed from the one just
    // uploaded.
    glGenerateMipmap(GL_TEXTURE_2D);
    // Nearest mip level: trilinear filtering doubles the texture cost on software rasterisers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

// Targets are kept by name. When the version changes, colour and depth get new storage under the
// same ids, so the old contents are lost but the framebuffer is reused.
GlTarget* GlResources::Target(const RenderTexture& rt) {
    GlTarget& t = targets_[rt.name];
    if (t.fbo && t.version == rt.version) return &t;
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.version = rt.version;
    t.width = rt.width;
    t.height = rt.height;
    // May be called while another camera or batch is being drawn, so both bindings are put back at
    // the end.
    GLint boundTex = 0, boundFbo = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTex);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFbo);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // This texture has no mip levels, and OpenGL's default minifying filter would need them;
    // without this line, sampling it would not give the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Renderer: render texture '" + rt.name + "' can't be drawn into");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTex));
    return &t;
}

// Only queues the corners; nothing reaches OpenGL until Flush.
void GlResources::PushTriangle(const DynVertex& a, const DynVertex& b, const DynVertex& c) {
    dyn.push_back(a);
    dyn.push_back(b);
    dyn.push_back(c);
}

// Corners must run around the edge, not in a zigzag: the quad is split along the diagonal from 0
// to 2, giving triangles 0-1-2 and 0-2-3 with the same winding.
void GlResources::PushQuad(const Vec3 p[4], const Vec2 uv[4], const Color c[4]) {
    DynVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], uv[i], c[i]};
    PushTriangle(v[0], v[1], v[2]);
    PushTriangle(v[0], v[2], v[3]);
}

void GlResources::PushQuad(const Vec3 p[4], const Vec2 uv[4], Color c) {
    const Color cs[4] = {c, c, c, c};
    PushQuad(p, uv, cs);
}

// Draws and empties the queue, returning the number of triangles for statistics. An empty queue
// returns 0 without touching OpenGL state; otherwise dynVao_ stays bound afterwards.
int GlResources::Flush() {
    if (dyn.empty()) return 0;
    glBindVertexArray(dynVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    size_t bytes = dyn.size() * sizeof(DynVertex);
    if (bytes > dynCapacity_) {
        // At least doubles, so a growing batch seldom needs new storage: from 1,000 bytes, a need
        // for 1,200 gives 2,000, while a need for 2,500 gives exactly that. The buffer never
        // shrinks.
        dynCapacity_ = std::max(bytes, dynCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), dyn.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(dyn.size()));
    int tris = static_cast<int>(dyn.size() / 3);
    dyn.clear();
    return tris;
}

}  // namespace velmora
