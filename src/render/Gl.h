// The OpenGL API the renderer draws with: OpenGL 3.3 core through GLEW on the desktop,
// the browser's WebGL 2 (OpenGL ES 3.0) in a page. The renderer keeps to what both have.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glew.h>
#endif
