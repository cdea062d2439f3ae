// The level scene's interface: the HUD, the match texts, the start, pause, extra-balls,
// result and double-coins dialogs, the dim, the busy spinner and the video screen, built
// with the interface kit and handed to the presentation manager on `uiRoot`.
#pragma once

namespace velmora {

class GameObject;
class Scene;

void BuildMatchInterface(Scene& scene, GameObject& uiRoot);

}  // namespace velmora
