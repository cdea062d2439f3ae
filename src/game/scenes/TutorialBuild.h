// Builds the level scene's tutorial: the object tagged "tutorial" with its controller and
// phases (switched off until a tutorial runs) and its layer: the coach, his speech bubble
// with the tip, the tap prompt and the finger.
#pragma once

namespace velmora {

class Scene;

void BuildTutorial(Scene& scene);

}  // namespace velmora
