// The level scene's boost interface: the column of boost buttons, the three card slots
// and their flying cards, the snow of the freeze boost, and the boost shop with the coin
// shop it opens when coins are short.
#pragma once

namespace velmora {

class Scene;

void BuildBoostInterface(Scene& scene);

}  // namespace velmora
