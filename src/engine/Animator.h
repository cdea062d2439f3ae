// Animator: plays a model's controller (see AnimatorController.h). Game code sets named
// parameters (bool, int, float, trigger) and the controller's states react; the current
// state and its normalised time can be read back. Events of a state reach every
// component of this object through OnAnimationEvent; root motion is handed over each
// step through OnAnimatorMove (read deltaPosition()/deltaRotation() there).
//
// With no controller the animator still keeps its parameters and the state Play() names,
// so a model whose motion is only a look (a text that bounces in) stays testable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Selectable.h"

namespace velmora {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour<Animator> {
public:
    float speed = 1.0f;
    // UnscaledTime keeps playing while the game is paused (dialogs).
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Moves the transform by the states' root motion; otherwise only OnAnimatorMove hears it.
    bool applyRootMotion = false;
    // Also raised for every animation event (for listeners on other objects).
    ComponentEvent<std::string_view> onAnimationEvent;

    // Picks the controller registered under a model name; logs and keeps none if unknown.
    bool SetController(std::string_view model);
    void SetController(const IAnimatorController* controller);
    const IAnimatorController* controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    // Used by controllers: clears a trigger and says whether it was set.
    bool ConsumeTrigger(std::string_view name);

    // Jumps to a state by name (logs and stays when the controller has none such).
    void Play(std::string_view state, float normalizedTime = 0.0f);
    const std::string& currentStateName() const { return stateName_; }
    bool IsInState(std::string_view state) const { return stateName_ == state; }
    // Plays completed so far in the current state: 0.5 is halfway through the first.
    float normalizedTime() const { return normalizedTime_; }

    Vec3 deltaPosition() const { return deltaPosition_; }
    Quat deltaRotation() const { return deltaRotation_; }

    // Advances by `dt` seconds of the animator's clock (before `speed`); Update calls it.
    void Step(float dt);

    void OnEnable() override;
    void Update() override;

private:
    enum class Type { Bool, Int, Float, Trigger };
    struct Parameter {
        std::string name;
        Type type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    Parameter& Get(std::string_view name, Type type);
    void Enter(const AnimatorState* state, float normalizedTime);
    void FireEvents(const AnimatorState& state, float from, float to);

    const IAnimatorController* controller_ = nullptr;
    const AnimatorState* state_ = nullptr;
    std::string stateName_;
    float normalizedTime_ = 0.0f;
    bool justEntered_ = true;
    bool everEnabled_ = false;
    std::vector<Parameter> parameters_;
    Vec3 deltaPosition_{0.0f};
    Quat deltaRotation_ = QuatIdentity();
};

}  // namespace velmora
