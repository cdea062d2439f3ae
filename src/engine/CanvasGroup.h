// CanvasGroup: fades and locks a whole branch of the interface. Its values combine
// with the groups above it unless `ignoreParentGroups` is set: alphas multiply, and a
// branch is interactable or blocks pointers only if every group on the way agrees.
// A group that does not block pointers lets presses through to whatever lies below;
// a non-interactable one still catches them (a tap on a locked menu never reaches the
// pitch behind it) but its controls do not react.
#pragma once

#include "engine/Component.h"

namespace velmora {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object, through every enabled group on it and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace velmora
