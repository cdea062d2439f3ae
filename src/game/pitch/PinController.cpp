/*
 * Polls the tilt each frame and, on the first frame it reads as down, scores, shows the point
 * text, plays the pin or bucket sound and starts the timer that deactivates the object. Ball
 * contact takes a separate path that spawns particles and leaves the score alone.
 */
#include "game/pitch/PinController.h"

#include "engine/Collision.h"
#include "engine/Scene.h"
#include "game/match/GameEngineScript.h"
#include "game/pitch/PitchAudio.h"
#include "game/pitch/PitchRules.h"
#include "game/pitch/PointEffect.h"

namespace velmora {

void PinController::Update() {
    // The latch is set before scoring and is not cleared here; without it a fallen pin would score
    // again every frame until disposal. A DOWN_TILT of 0.2 is about 11.5 degrees off the
    // horizontal.
    if (pinDown || !IsDown()) return;
    pinDown = true;
    GameEngineScript* rules = PitchRules::Rules();
    const int points = rules ? rules->AddPinsHit(scoreAmount) : scoreAmount;
    RunHitEffects(gameObject(), points);
    if (pinType == PinType::Bucket) {
        PitchAudio::SndHitBucket();
    } else {
        PitchAudio::SndHitPin();
    }
    StartRoutine(DoDispose());
}

void PinController::RunHitEffects(GameObject& pin, int points) {
    PointEffect* fx = PointEffect::NewL(pin.transform().position());
    if (!fx) return;
    // A penalty shows its own minus sign, in red.
    if (points < 0) {
        fx->SetText(std::to_string(points));
        fx->SetTextColor(fx->colorRed);
    } else {
        fx->SetText("+" + std::to_string(points));
        fx->SetTextColor(fx->colorPoint);
    }
    fx->SetDestroyOnEnd();
}

Routine PinController::DoDispose() {
    co_await WaitForSeconds{DISPOSE_SECONDS};
    Dispose();
}

void PinController::Dispose() { gameObject().SetActive(false); }

void PinController::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("ball") || hitParticleTemplate.empty()) return;
    scene().Instantiate(hitParticleTemplate, collision.gameObject->transform().position());
}

}  // namespace velmora
