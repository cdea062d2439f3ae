// CoinOfferDialog: the coin shop the boost shop opens when coins are short: a video that
// pays coins, and a way back. (The menus' full coin shop can take its place.)
#pragma once

#include "engine/Component.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

class Button;
class Text;

class CoinOfferDialog : public Behaviour<CoinOfferDialog, DialogHandler> {
public:
    Handle<Button> buttonVideo;
    Handle<Button> buttonClose;
    Handle<Text> textReward;

    void OnVideo();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnOpened() override;
};

}  // namespace velmora
