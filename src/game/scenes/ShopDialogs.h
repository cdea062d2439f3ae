// ShopDialogs: the energy shop and the coin shop, built on any scene's dialog canvas — the
// menu's, and the match's, whose restart opens the energy shop when energy is short.
#pragma once

namespace velmora {

class CoinShopDialog;
class EnergyShopDialog;
class GameObject;

EnergyShopDialog* BuildEnergyShopDialog(GameObject& dialogCanvas);
CoinShopDialog* BuildCoinShopDialog(GameObject& dialogCanvas);

}  // namespace velmora
