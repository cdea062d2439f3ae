// AfterMatchEndlessAnimation: the endless run's part of the result screen — the targets
// hit, brought in one after the other.
#pragma once

#include "engine/Component.h"

namespace velmora {

class Text;

class AfterMatchEndlessAnimation : public Behaviour<AfterMatchEndlessAnimation> {
public:
    static constexpr float STEP = 0.5f;
    Handle<GameObject> targetText;
    Handle<GameObject> targetImage;
    Handle<Text> textCount;  // its text holds "dd" where the hits go

    void Start() override;

private:
    Routine Run();
};

}  // namespace velmora
