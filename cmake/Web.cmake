# The browser build (scripts/build-web): the same targets as on the desktop, from the
# libraries build-web made with emscripten into VELMORA_WEB_SYSROOT.
set(VELMORA_WEB_SYSROOT "" CACHE PATH "Libraries built for the browser (scripts/build-web)")
if(NOT VELMORA_WEB_SYSROOT)
  message(FATAL_ERROR "The browser build is made by scripts/build-web")
endif()
set(WEB_LIB ${VELMORA_WEB_SYSROOT}/lib)
set(WEB_INC ${VELMORA_WEB_SYSROOT}/include)

# Code that throws is compiled and linked with exceptions on: the exception-less C++
# library under it breaks reading files in the page.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# <coroutine> for emscripten's libc++ 13, which keeps it under <experimental/>.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/include)

# A library built by build-web: velmora_web_lib(NAME [AHEAD] [INCLUDE DIR] [LIBS A B ...]).
# AHEAD: its headers come with -I, before emscripten's own (its SDL is SDL 1).
function(velmora_web_lib name)
  cmake_parse_arguments(ARG "AHEAD" "INCLUDE" "LIBS" ${ARGN})
  string(REPLACE "::" "_" plain web_${name})
  add_library(${plain} INTERFACE)
  add_library(${name} ALIAS ${plain})
  set(name ${plain})
  if(ARG_INCLUDE AND ARG_AHEAD)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
  elseif(ARG_INCLUDE)
    target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDE})
  endif()
  if(ARG_LIBS)
    list(TRANSFORM ARG_LIBS PREPEND ${WEB_LIB}/)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES ${ARG_LIBS})
  endif()
endfunction()

velmora_web_lib(Threads::Threads)
velmora_web_lib(glm::glm INCLUDE ${WEB_INC})
velmora_web_lib(nlohmann_json::nlohmann_json INCLUDE ${WEB_INC})
velmora_web_lib(SQLite::SQLite3 INCLUDE ${WEB_INC} LIBS libsqlite3.a)
velmora_web_lib(PkgConfig::BULLET INCLUDE ${WEB_INC}/bullet LIBS libBulletDynamics.a libBulletCollision.a libLinearMath.a)
velmora_web_lib(PkgConfig::SDL2 AHEAD INCLUDE ${WEB_INC}/SDL2 LIBS libSDL2_mixer.a libSDL2_ttf.a libfreetype.a libSDL2.a)
velmora_web_lib(OpenGL::GL)
velmora_web_lib(GLEW::GLEW)
set(SDL2_FOUND TRUE)
set(OPENGL_FOUND TRUE)
set(GLEW_FOUND TRUE)
set(STB_INCLUDE_DIR ${WEB_INC}/stb)

# The page: velmora.html with velmora.js, .wasm and the preloaded .data (assets and fonts).
function(velmora_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set(shell ${PROJECT_SOURCE_DIR}/web/shell.html)
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_velmora_data_ready,_velmora_page_hidden,_velmora_status,_velmora_find
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
    # SDL's browser audio resumes its AudioContext and calls its mixer through the
    # emscripten functions listed there (read from a file: the names start with "$").
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/sdl-js-deps.json
    # 3.1.6's HTML minifier crashes from -O1 on.
    -sMINIFY_HTML=0
    "SHELL:--shell-file ${shell}"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/platform.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${PROJECT_SOURCE_DIR}/web/platform.js)
endfunction()

# The game's scenes register themselves from static initialisers: the whole archive is linked.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
