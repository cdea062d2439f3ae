// Builds the customization dialog on a menu's dialog canvas.
#pragma once

namespace velmora {

class CoinShopDialog;
class CustomizeDialog;
class GameObject;

CustomizeDialog* BuildCustomizeDialog(GameObject& dialogCanvas, CoinShopDialog* coinShop);

}  // namespace velmora
