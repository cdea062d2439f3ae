/*
 * Gathers quads and triangles in the GL resources' buffer and draws them when the state they need
 * changes. A pass binds its program, calls Begin, then calls Use before it pushes. It must call
 * Flush before changing GL state itself, since pending geometry is drawn with the state current at
 * the flush.
 */
#include "render/BatchWriter.h"

#include "render/GlResources.h"

namespace velmora {

void SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
        case BlendMode::Cutout:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
    }
}

void BatchWriter::Begin() {
    Flush();
    texture_ = 0;
    blend_ = -1;
}

void BatchWriter::Use(GLuint texture, BlendMode blend) {
    const int b = static_cast<int>(blend);
    if (texture == texture_ && b == blend_) return;
    // Has to come before the bind: the pending vertices were pushed for the old texture and blend.
    Flush();
    if (texture != texture_) glBindTexture(GL_TEXTURE_2D, texture);
    if (b != blend_) SetBlend(blend);
    texture_ = texture;
    blend_ = b;
}

void BatchWriter::Quad(const Vec3 p[4], const Vec2 uv[4], const Color c[4]) { res_.PushQuad(p, uv, c); }

void BatchWriter::Quad(const Vec3 p[4], const Vec2 uv[4], Color c) { res_.PushQuad(p, uv, c); }

void BatchWriter::Triangle(const DynVertex& a, const DynVertex& b, const DynVertex& c) { res_.PushTriangle(a, b, c); }

void BatchWriter::Flush() {
    if (res_.dyn.empty()) return;
    stats_.triangles += res_.Flush();
    ++stats_.drawCalls;
}

}  // namespace velmora
