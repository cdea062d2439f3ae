// CardCollectAnimController: a boost card flying in. It starts big in the middle of the
// screen and flies to the place of its "index" (a card slot, or a boost button); with no
// index it pops in the middle and fades. At the end it calls finishedCallback and, when
// destroyWhenFinished, removes itself. It runs on real time, so it also plays while the
// match is paused behind a dialog.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "game/common/BoostType.h"

namespace velmora {

class Image;

class CardCollectAnimController : public Behaviour<CardCollectAnimController> {
public:
    static constexpr float SECONDS = 0.75f;
    static constexpr float START_SCALE = 2.2f;

    Handle<Image> icon;
    bool destroyWhenFinished = true;
    std::function<void()> finishedCallback;
    // Where each index lands, in the parent's units.
    std::vector<Vec2> targets;
    Vec2 from{0.0f};

    void SetIndex(int index) { index_ = index; }
    int index() const { return index_; }
    void SetIcon(BoostType type);
    void SetIconFromSprite(const std::string& sprite);
    bool finished() const { return finished_; }
    float progress() const { return t_ / SECONDS; }

    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Finish();
    int index_ = -1;
    float t_ = 0.0f;
    bool finished_ = false;
};

}  // namespace velmora
