// CoinOfferDialog: the coin shop the boost shop opens when coins are short: a video that
// pays coins, and a way back. (The menus' full coin shop can take its place.)
#pragma once

#include "engine/Component.h"

namespace velmora {

class Button;
class Text;
class UiDialog;

class CoinOfferDialog : public Behaviour<CoinOfferDialog> {
public:
    Handle<Button> buttonVideo;
    Handle<Button> buttonClose;
    Handle<Text> textReward;
    Handle<UiDialog> dim;  // between it and the dialog it opened over

    void OnVideo();
    void OnClose();

    void OnEnable() override;
    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
