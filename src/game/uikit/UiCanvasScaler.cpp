/*
 * Writes the reference size and the side to scale by into the node's Canvas on waking and on every
 * update, so a resized window is followed.
 */
#include "game/uikit/UiCanvasScaler.h"

#include "engine/Canvas.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

float UiCanvasScaler::MatchFor(Vec2 screen) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 0.0f;
    // Against 540 / 960 = 0.5625, a 540 x 1200 screen (0.45) matches its width.
    return screen.x / screen.y < UiStyle::REF_WIDTH / UiStyle::REF_HEIGHT ? 0.0f : 1.0f;
}

void UiCanvasScaler::Apply() {
    if (Canvas* c = GetComponent<Canvas>()) {
        c->referenceResolution = Vec2(UiStyle::REF_WIDTH, UiStyle::REF_HEIGHT);
        c->matchWidthOrHeight = MatchFor(c->screenSize());
    }
}

}  // namespace velmora
