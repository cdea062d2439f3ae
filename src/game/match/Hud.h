// Hud: the single-player match's heads-up display — the score (number and the vertical
// score bar with its three star marks), the combo badge, the balls left, the hat-trick
// meter and friends' results.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Animator;
class HudCombo;
class HudFriendController;
class HudHattrickControl;
class HudStarController;
class Image;
class Text;
class UiCountingNumber;

class Hud : public Behaviour<Hud> {
public:
    // The stars follow a score change this much later, once the bar has risen.
    static constexpr float STARS_DELAY = 1.0f;
    // The balls counter pulses from this many balls left.
    static constexpr int BALLS_ATTENTION = 2;

    Handle<Text> ballsText;
    Handle<UiCountingNumber> pointsText;
    Handle<Image> imagePointsProgress;  // vertically filled
    Handle<HudCombo> comboImage;
    Handle<Text> textComboIncrease;
    Handle<GameObject> ballsObject;
    Handle<GameObject> scoreMeterObject;
    Handle<GameObject> scoreNumberObject;
    Handle<GameObject> comboObject;
    Handle<HudStarController> star1, star2, star3;
    Handle<HudHattrickControl> hattrick;
    Handle<HudFriendController> friend1, friend2;
    Handle<Animator> animatorBallsText;

    void UpdateScore(int change);
    void UpdateStars();
    void UpdateStarLocations();
    void UpdateBallsLeft();
    void UpdateCombo();
    void HandleOnHatTrick(int count);
    void UpdateFriends();
    void HandleOnScoreSyncComplete() { UpdateFriends(); }
    void ShowHatTrickControl();
    void SetScoreActive(bool active);
    void SetBallsActive(bool active);

    void Start() override;

private:
    Routine DoUpdateStars();
    HudStarController* Star(int n) const;
};

}  // namespace velmora
