// The single-player HUD's widgets: the combo badge, the star marks on the score bar, the
// hat-trick meter, the friends' marks, and the hat-trick sparkle round the ball.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace velmora {

class Animator;
class Image;
class ParticleSystem;
class RectTransform;
class Text;

// The "x2"/"x3" badge: pops up when the combo grows, pulses again at each new factor.
class HudCombo : public Behaviour<HudCombo> {
public:
    Handle<Animator> animator;
    Handle<Image> imageCombo;
    Handle<Text> label;
    std::vector<std::string> comboSprites;  // pictures for factors 2 and 3
    std::vector<Color> comboColors{Color::FromBytes(255, 150, 30), Color::FromBytes(236, 60, 48)};
    int mcombo = 1;  // the factor shown

    void UpdateCombo(int factor);
    // The badge's motion is at the point where its picture may change unseen.
    void ApplyFactor();
    bool isShown() const;

    void Start() override;
};

// One star mark: dim until earned, then lit with a pop.
class HudStarController : public Behaviour<HudStarController> {
public:
    Handle<Animator> animator;  // on the lit star
    Handle<Image> starImage;
    bool _enabled = false;

    bool isEnabled() const { return _enabled; }
    // Lights or dims the star; `animate` plays its motion and the star-meter sound.
    void SetLit(bool lit, bool animate);
};

// The hat-trick meter: a third per scoring kick in a row; at three the hat jumps and the
// meter empties a second later.
class HudHattrickControl : public Behaviour<HudHattrickControl> {
public:
    static constexpr float RESET_DELAY = 1.0f;
    Handle<Image> progressBar;  // a horizontally filled image
    Handle<Image> hat;
    Handle<Animator> animatorHat;
    float resetValue = 0.0f;

    void UpdateHattrick(int count);
    // The meter stands full (a boost to use now) until the next hat-trick count.
    void SetFull();
    float progress() const;

    void Start() override;

private:
    Routine DoReset();
    bool full_ = false;
};

// A friend's result beside the score bar (only while logged in to the social network).
class HudFriendController : public Behaviour<HudFriendController> {
public:
    Handle<RectTransform> rect;
    Handle<Image> avatar;
    Handle<Text> label;
};

// Sparkles round the ball while the kicker is on a hat trick.
class HatTrickParticleController : public Behaviour<HatTrickParticleController> {
public:
    Handle<ParticleSystem> particles;
    void Update() override;
};

}  // namespace velmora
