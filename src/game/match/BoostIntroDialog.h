// BoostIntroDialog: on the level where a boost unlocks, while the player still has it
// locked, this dialog comes before the start dialog: the boost's picture, name and what
// it does, and a Claim button. Claiming unlocks the boost with its starting stock (saved
// at once) and the match's normal start dialog follows.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "game/common/BoostType.h"

namespace velmora {

class Button;
class Image;
class Text;
class UiDialog;

class BoostIntroDialog : public Behaviour<BoostIntroDialog> {
public:
    static constexpr float SOUND_DELAY = 0.5f;

    std::array<std::string, 5> icons;  // one picture per boost, by value - 1
    Handle<Text> textName;
    Handle<Text> textDescription;
    Handle<Image> imageIllustration;
    Handle<UiDialog> dialog;
    Handle<Button> buttonClaim;
    BoostType boostType = BoostType::KBoostStopWind;

    // The boost was claimed (the boost's lesson can start).
    static inline Event<BoostType> OnBoostIntroduced;

    void RunIn(BoostType type);
    void UpdateUI();
    void PlaySounds();
    // The Claim button: unlocks the boost once; a second press while it closes is nothing.
    void OnClaimClicked();
    // The claim is done: the start dialog takes over.
    void OnOut();
    bool isOpen() const;

    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoPlaySounds();
    bool claimed_ = false;
    bool listening_ = false;
};

}  // namespace velmora
