/*
 * Writes the hit count into its label, hides the image and the text, then reveals the image after
 * one STEP and the text after two, each with the star sound.
 */
#include "game/match/AfterMatchEndlessAnimation.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/match/GameEngineScript.h"

namespace velmora {

void AfterMatchEndlessAnimation::Start() {
    if (Text* t = textCount.Get()) {
        GameEngineScript* g = GameEngineScript::instance();
        // Only the first "dd" is replaced: with 12 hits, "x dd" becomes "x 12".
        if (auto at = t->text.find("dd"); at != std::string::npos && g)
            t->text.replace(at, 2, std::to_string(g->GetPlayer(0).hits));
    }
    for (const Handle<GameObject>& o : {targetImage, targetText})
        if (GameObject* g = o.Get()) g->SetActive(false);
    StartRoutine(Run());
}

Routine AfterMatchEndlessAnimation::Run() {
    for (const Handle<GameObject>& o : {targetImage, targetText}) {
        co_await WaitForSeconds{STEP};
        if (GameObject* g = o.Get()) g->SetActive(true);
        if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndStar();
    }
}

}  // namespace velmora
