// "Demo": a small scene that exercises the frame loop headless — a ball bobbing
// over a spot and a spinner driven by a routine. Used by `scripts/run` until the
// windowed game exists, and as a smoke test.
#include <cmath>

#include "engine/Engine.h"

namespace velmora {
namespace {

class DemoBob : public Behaviour<DemoBob> {
public:
    float height = 0.5f;
    void Update() override {
        Vec3 p = transform().localPosition;
        p.y = 0.11f + height * std::abs(std::sin(static_cast<float>(time().time()) * 2.0f));
        transform().localPosition = p;
    }
};

class DemoSpinner : public Behaviour<DemoSpinner> {
public:
    float degreesPerStep = 15.0f;
    int turns = 0;
    void Start() override { StartRoutine(DoSpin()); }
    Routine DoSpin() {
        while (true) {
            co_await WaitForSeconds{0.25f};
            transform().Rotate(Vec3(0.0f, degreesPerStep, 0.0f));
            ++turns;
        }
    }
};

void BuildDemo(Scene& scene) {
    GameObject* spot = scene.CreateObject("ShootPosition");
    spot->transform().localPosition = Vec3(0.0f, 0.0f, 20.0f);
    GameObject* ball = scene.CreateObject("Ball", &spot->transform());
    ball->tag = "ball";
    ball->AddComponent<DemoBob>();
    GameObject* spinner = scene.CreateObject("Spinner");
    spinner->AddComponent<DemoSpinner>();
}

}  // namespace

VELMORA_SCENE("Demo", BuildDemo);

}  // namespace velmora
