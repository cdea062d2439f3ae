// CreditsScreen: who made the game, and its version as "[v0.1.0]". A window on the
// dialog stack: the back key closes it.
#pragma once

#include "game/uikit/DialogHandler.h"

namespace velmora {

class Text;

class CreditsScreen : public Behaviour<CreditsScreen, DialogHandler> {
public:
    Handle<Text> textVersion;

    static std::string VersionText();

    void RemapReferences(const ReferenceMap& map) override {
        DialogHandler::RemapReferences(map);
        map.Remap(textVersion);
    }

protected:
    void OnOpened() override;
};

}  // namespace velmora
