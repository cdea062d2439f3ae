// The level scene's boost interface: the column of boost buttons, the three card slots
// and their flying cards, the snow of the freeze boost, and the boost shop with the coin
// shop it opens when coins are short.
#pragma once

namespace velmora {

class BoostShopDialog;
class DialogHandler;
class GameObject;
class Scene;

void BuildBoostInterface(Scene& scene);
// The boost shop alone, on a dialog canvas of another scene (the menu's), opening
// `coinShop` when coins are short; `holdsMatch` stops the match's time while it is open.
BoostShopDialog* BuildBoostShop(GameObject& dialogCanvas, DialogHandler* coinShop, bool holdsMatch = false);

}  // namespace velmora
