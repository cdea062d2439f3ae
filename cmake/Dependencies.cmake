# System libraries, all from Debian packages installed by scripts/install-deps.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)                # Required for: all vector/quaternion maths
find_package(nlohmann_json 3 REQUIRED)    # Required for: level files, tuning, sim scripts
find_package(SQLite3 REQUIRED)            # Required for: the preference store
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)   # Required for: physics
pkg_check_modules(SDL2 IMPORTED_TARGET sdl2 SDL2_mixer SDL2_ttf)  # Required for: the windowed game
find_package(OpenGL)
find_package(GLEW)

# stb_image is header-only (libstb-dev)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
