// Textures made in code, registered with the engine's texture registry under "proc/"
// paths: the pitch's grass, the net, the crowd, the ball's panels, advertising boards,
// soft dots and shadow blobs; and shirts: "shirts/<texture>" for the tuning file's shirt
// textures, "goalieshirts/<file>" for the keepers' and "proc/shirt/<name>", whose colours
// and pattern come from the name ("stripes_red", "nation_brazil", "goalie_top.png").
#pragma once

#include <string_view>

namespace velmora {

class Resources;

// Registers every fixed "proc/" texture (once; later calls do nothing).
void RegisterProceduralTextures();
// Registers the generator of a shirt path (see above) unless something already has it.
// With `pictures`, a picture shipped for the path under its assets folder (the path, or
// the path + ".png") is left to be loaded instead and nothing is registered. False for any
// other path and when a picture is shipped.
bool RegisterShirtTexture(std::string_view path, const Resources* pictures = nullptr);

}  // namespace velmora
