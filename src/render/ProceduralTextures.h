// Textures made in code, registered with the engine's texture registry under "proc/"
// paths: the pitch's grass, the net, the crowd, the ball's panels, advertising boards,
// soft dots and shadow blobs, and shirt patterns "proc/shirt/<name>" whose colours and
// stripes come from the shirt's name, so each shirt of the tuning file looks its own.
#pragma once

#include <string_view>

namespace velmora {

// Registers every fixed "proc/" texture (once; later calls do nothing).
void RegisterProceduralTextures();
// Registers the generator of a "proc/shirt/<name>" path on first use. False for any other path.
bool RegisterShirtTexture(std::string_view path);

}  // namespace velmora
