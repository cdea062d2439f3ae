// A real OpenGL 3.3 context (under Xvfb in scripts/test) with a renderer and an engine
// drawing into it, and the last frame read back.
#pragma once

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Engine.h"
#include "render/GlRenderer.h"

namespace velmora {

// Gives each test a W by H window whose engine draws through a real renderer. A test fills the
// scene, calls Draw, then reads pixels with At, which needs a Draw before it and shows that frame
// until the next one.
template <int W, int H>
class GlContext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Context attributes must be set before the window is created.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("render test", 0, 0, W, H, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(context_, nullptr) << SDL_GetError();
        glewExperimental = GL_TRUE;
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        // glewInit can leave an error behind on a core profile; this clears it.
        glGetError();
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->ok());
        renderer_->SetViewport(W, H);
        engine_ = std::make_unique<Engine>();
        engine_->input().SetScreenSize(Vec2(W, H));
        engine_->SetRenderBackend(renderer_.get());
    }
    // Runs even when SetUp stopped halfway, hence the null checks. The engine goes before the
    // renderer it points to, and the renderer before its context.
    void TearDown() override {
        engine_.reset();
        renderer_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // One frame, read back; (x, y) from the bottom-left like the screen.
    void Draw() {
        engine_->Frame(Engine::HEADLESS_FRAME_TIME);
        pixels_ = renderer_->ReadPixels();
    }
    Color At(int x, int y) const {
        // Rows are stored top first, four bytes a pixel, so y = 0 reads row H - 1.
        const uint8_t* p = &pixels_[(static_cast<size_t>(H - 1 - y) * W + x) * 4];
        return Color::FromBytes(p[0], p[1], p[2]);
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::vector<uint8_t> pixels_;
};

}  // namespace velmora
