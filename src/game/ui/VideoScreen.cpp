/*
 * Mirrors the desktop video service on screen by polling it every Update, so it holds no playing
 * state of its own. The skip button goes straight to the service, and the screen closes when a
 * later Update finds nothing playing.
 */
#include "game/ui/VideoScreen.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/localization/LanguageController.h"
#include "game/services/DesktopAdsService.h"
#include "game/services/VideoAds.h"

namespace velmora {

// Null when the installed service is of another kind; callers then treat it as no video playing.
DesktopAdsService* VideoScreen::desktop() const { return dynamic_cast<DesktopAdsService*>(VideoAds::adsService()); }

void VideoScreen::Start() {
    if (Button* b = buttonSkip.Get()) Listen(b->onClick, this, &VideoScreen::OnSkipPressed);
    if (GameObject* s = screen.Get()) s->SetActive(false);
}

bool VideoScreen::isShowing() const {
    DesktopAdsService* d = desktop();
    return d && d->IsShowing();
}

void VideoScreen::OnSkipPressed() {
    if (DesktopAdsService* d = desktop(); d && d->IsShowing()) d->Skip();
}

void VideoScreen::Update() {
    DesktopAdsService* d = desktop();
    bool showing = d && d->IsShowing();
    GameObject* s = screen.Get();
    if (s && s->activeSelf() != showing) s->SetActive(showing);
    if (!showing) return;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears just when no time remains.
    int secondsLeft = static_cast<int>(std::ceil(d->SecondsLeft()));
    if (Text* t = countdown.Get()) t->text = LanguageController::FormatStringInt("VideoAd.RewardIn", secondsLeft);
    if (Image* p = progress.Get()) p->SetFillAmount(d->Progress());
    // The "video": a ball bouncing across the screen, on real time like the video itself.
    if (GameObject* ball = spinningBall.Get()) {
        float t = static_cast<float>(time().unscaledTime());
        // `bounce` runs from 0 at the floor to 1 at the top. At the floor the ball is 1.12 wide
        // and 0.88 tall; at the top both are 1.
        float bounce = std::abs(std::sin(t * 3.2f));
        float squash = 1.0f + 0.12f * (1.0f - bounce);
        ball->transform().localScale = Vec3(squash, 2.0f - squash, 1.0f);
        if (auto* rt = ball->GetComponent<RectTransform>()) rt->anchoredPosition = Vec2(std::sin(t * 0.9f) * 150.0f, bounce * 220.0f);
    }
}

}  // namespace velmora
