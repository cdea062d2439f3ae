// VideoScreen: the rewarded video as a desktop player sees it — a full screen that plays
// for the video's length with a countdown to the reward, and a skip button that ends it
// early without one. It shows itself whenever the desktop video service is playing.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Button;
class DesktopAdsService;
class Image;
class Text;

class VideoScreen : public Behaviour<VideoScreen> {
public:
    Handle<GameObject> screen;  // the full-screen part, switched on while a video plays
    Handle<Text> countdown;
    Handle<Image> progress;     // horizontally filled
    Handle<GameObject> spinningBall;
    Handle<Button> buttonSkip;

    bool isShowing() const;
    void OnSkipPressed();

    void Start() override;
    void Update() override;

private:
    DesktopAdsService* desktop() const;
};

}  // namespace velmora
