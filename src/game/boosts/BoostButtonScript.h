// BoostButtonScript: a small display of one boost's stock (its icon and a number that
// counts to the new stock after every purchase or gift), for menus and shops.
#pragma once

#include "engine/Component.h"
#include "game/common/BoostType.h"

namespace velmora {

class Image;
class Text;

class BoostButtonScript : public Behaviour<BoostButtonScript> {
public:
    static constexpr float COUNT_SECONDS = 0.5f;

    Handle<Text> textCount;
    Handle<Image> icon;
    BoostType boostType = BoostType::KBoostStopWind;

    void SetType(BoostType type);
    void BoughtBoostHandler(BoostType boost);
    int shown() const { return shown_; }
    int target() const { return target_; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Show();
    int shown_ = 0, from_ = 0, target_ = 0;
    float t_ = COUNT_SECONDS;
};

}  // namespace velmora
