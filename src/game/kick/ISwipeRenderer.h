// Draws the finger's path while a swipe is on the screen.
#pragma once

namespace velmora {

class ISwipeRenderer {
public:
    virtual ~ISwipeRenderer() = default;
    virtual void EndSwipe() = 0;
    virtual void StartSwipe() = 0;
};

}  // namespace velmora
