// Canvas: the root of an interface tree drawn over the screen (screen-space overlay).
// With a reference resolution the canvas scales its units to the screen the way the
// game's layouts were made: `matchWidthOrHeight` 0 keeps widths, 1 keeps heights, and
// values between blend the two on a log scale. Without one, `scaleFactor` is used.
// Higher `sortingOrder` draws on top and takes pointer presses first.
#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace velmora {

class Canvas : public Behaviour<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vec2 referenceResolution{0.0f};  // zero: constant pixel size
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    // Pixels per canvas unit for the current screen.
    float EffectiveScaleFactor() const;
    // The canvas' own frame: the whole screen, in canvas units.
    UILayout RootLayout() const;
    Vec2 screenSize() const;
    // A canvas under another canvas is part of that one's tree and is not a root.
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora
