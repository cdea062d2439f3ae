// DialogDoubleCoins: the coin multiplier offered on the way out of a good match: watch a
// video and take home `factor` times the match's coins.
#pragma once

#include "engine/Component.h"
#include "engine/Selectable.h"
#include "game/services/VideoAds.h"

namespace velmora {

class Button;
class Text;
class UiDialog;

class DialogDoubleCoins : public Behaviour<DialogDoubleCoins> {
public:
    int factor = 2;
    Handle<Text> coachText;
    Handle<Text> textFactor;
    Handle<Text> textDescription;
    Handle<UiDialog> dialogHandler;
    Handle<Button> buttonWatch, buttonClose;
    // (videoWatched) once the offer has closed.
    ComponentEvent<bool> OnDoubleCoinComplete;

    // Whether the match may offer it at all.
    static bool IsAvailable();
    void Open();
    bool isOpen() const;
    void OnWatchPressed();
    void OnClosePressed();
    void HandleOnVideoAdCompleted(AdReward rewardType, int reward);
    void Close(bool videoWatched);
    void DoSpeak();

    void Start() override;

private:
    bool closing_ = false;
};

}  // namespace velmora
