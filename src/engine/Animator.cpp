/*
 * Runs a model's state machine one step at a time, with named parameters as its input. Update
 * picks the clock and calls Step, which asks the controller for a transition, advances the
 * normalised time, fires the event marks passed, then samples the pose and applies root motion.
 * Enter is the common way into a state when a controller is set. Event handlers may change the
 * state in the middle of a step, so Step and FireEvents compare state_ with the state they started
 * on.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace velmora {

// An unknown model leaves the current controller and state as they were.
bool Animator::SetController(std::string_view model) {
    const IAnimatorController* c = AnimatorControllerRegistry::Find(model);
    if (!c) {
        Log::Warning("Animator: no controller registered for model '" + std::string(model) + "'");
        return false;
    }
    SetController(c);
    return true;
}

void Animator::SetController(const IAnimatorController* controller) {
    controller_ = controller;
    Enter(controller_ ? controller_->DefaultState() : nullptr, 0.0f);
}

Animator::Parameter* Animator::Find(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Finds or creates a parameter. Writing under another type relabels the entry but leaves its other
// value fields alone. The reference points into parameters_, so a later insertion can invalidate
// it; the setters use it at once.
Animator::Parameter& Animator::Get(std::string_view name, Type type) {
    if (Parameter* p = Find(name)) {
        p->type = type;
        return *p;
    }
    parameters_.push_back(Parameter{std::string(name), type});
    return parameters_.back();
}

void Animator::SetBool(std::string_view name, bool value) { Get(name, Type::Bool).b = value; }
void Animator::SetInteger(std::string_view name, int value) { Get(name, Type::Int).i = value; }
void Animator::SetFloat(std::string_view name, float value) { Get(name, Type::Float).f = value; }
void Animator::SetTrigger(std::string_view name) { Get(name, Type::Trigger).b = true; }

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name)) p->b = false;
}

// Returns true once per setting of the trigger, since reading it here also clears it.
bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter* p = Find(name);
    if (!p || !p->b) return false;
    p->b = false;
    return true;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->b;
}
// Triggers and bools share the field b, so the same read serves both and does not consume the
// trigger.
bool Animator::GetTrigger(std::string_view name) const { return GetBool(name); }
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->f : 0.0f;
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
    state_ = state;
    stateName_ = state ? state->name : std::string();
    normalizedTime_ = normalizedTime;
    justEntered_ = true;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    // With no controller there is no state to look up, so just the name and time are recorded and
    // state_ is left alone.
    if (!controller_) {
        stateName_ = std::string(name);
        normalizedTime_ = normalizedTime;
        return;
    }
    const AnimatorState* s = controller_->FindState(name);
    if (!s) {
        Log::Warning("Animator: '" + gameObject().name + "' has no state named '" + std::string(name) + "'");
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::OnEnable() {
    // Coming back after being switched off starts the model over from its default state;
    // the parameters are kept, so a dialog opened while inactive still shows.
    if (everEnabled_ && controller_) Enter(controller_->DefaultState(), 0.0f);
    // The first enable skips the restart above, so a state chosen by Play before then is kept.
    everEnabled_ = true;
}

void Animator::Update() {
    const Time& t = time();
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
    if (state.events.empty()) return;
    for (const AnimationEventMark& mark : state.events) {
        // Each loop of the state passes the mark once; a state just entered includes time 0.
        float firstCycle = state.loop ? std::floor(from) : 0.0f;
        // Normalised time keeps counting past 1 in a looping state, so its whole part is the cycle
        // number. A step from 0.9 to 1.2 covers cycles 0 and 1, and a mark at 0.1 is tried at 0.1
        // and 1.1; only 1.1 fires. A state that doesn't loop has the single cycle 0.
        float lastCycle = state.loop ? std::floor(to) : 0.0f;
        for (float c = firstCycle; c <= lastCycle; c += 1.0f) {
            float at = c + mark.normalizedTime;
            // The start is excluded after the first step because a mark exactly there was fired
            // when the previous step ended on it.
            bool passed = justEntered_ ? (at >= from && at <= to) : (at > from && at <= to);
            if (!passed) continue;
            // The name lives in the registered controller, which outlives every animator.
            std::string_view name = mark.name;
            // Indexing and rereading the size each pass lets a handler add components without
            // invalidating an iterator.
            for (size_t i = 0; i < gameObject().components().size(); ++i) {
                Component* comp = gameObject().components()[i].get();
                if (comp->isActiveAndEnabled()) comp->OnAnimationEvent(name);
            }
            onAnimationEvent.Invoke(name);
            if (state_ != &state) return;  // the event moved the model on
        }
    }
}

void Animator::Step(float dt) {
    dt *= speed;
    // Cleared before the early returns, so a step that produces no root motion reads as zero
    // movement instead of repeating the last one.
    deltaPosition_ = Vec3(0.0f);
    deltaRotation_ = QuatIdentity();
    if (!controller_) return;
    // Covers a controller that had no states when it was set but has gained some since.
    if (!state_) Enter(controller_->DefaultState(), 0.0f);
    if (!state_) return;

    // One transition a step, decided on the parameters as they stand now.
    if (const AnimatorState* next = controller_->NextState(*this)) Enter(next, 0.0f);

    const AnimatorState& s = *state_;
    float from = normalizedTime_;
    // Seconds become a fraction of one play: 0.1 s of a 0.5 s state adds 0.2.
    normalizedTime_ += dt / s.length;
    FireEvents(s, from, normalizedTime_);
    justEntered_ = false;
    // An event switched states, so the old state's pose must not be written over the new one;
    // sampling resumes next step.
    if (state_ != &s) return;

    if (s.sample) {
        // At 2.25 plays a looping state samples 0.25, while one that doesn't loop holds its end
        // pose at 1.
        float t = s.loop ? normalizedTime_ - std::floor(normalizedTime_) : std::min(normalizedTime_, 1.0f);
        s.sample(*this, t);
    }
    // Paused or backward steps yield no root motion.
    if (s.rootMotion && dt > 0.0f) {
        s.rootMotion(*this, dt, deltaPosition_, deltaRotation_);
        if (applyRootMotion) {
            Transform& tr = transform();
            tr.SetPosition(tr.position() + deltaPosition_);
            tr.SetRotation(deltaRotation_ * tr.rotation());
        }
    }
    // Sent even when the deltas are zero or already applied to the transform.
    for (size_t i = 0; i < gameObject().components().size(); ++i) {
        Component* comp = gameObject().components()[i].get();
        if (comp != this && comp->isActiveAndEnabled()) comp->OnAnimatorMove();
    }
}

}  // namespace velmora
