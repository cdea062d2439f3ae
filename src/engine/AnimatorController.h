// How a model moves, written in code: a small state machine per model, registered under
// the model's name and shared by every Animator that plays it.
//
//   VELMORA_ANIMATOR_CONTROLLER("Keeper", [] {
//       auto c = std::make_unique<AnimatorController>("Idle");
//       c->AddState(AnimatorState::Make("Idle", 1.0f, true));
//       c->AddState(AnimatorState::Make("Dive", 0.8f, false, PoseDive)).events = {{0.5f, "Land"}};
//       c->AddTransition(AnimatorTransition::OnTrigger("", "Dive", "dive"));  // from any state
//       c->AddTransition(AnimatorTransition::AtExit("Dive", "Idle"));
//       return c;
//   });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"

namespace velmora {

class Animator;

struct AnimationEventMark {
    float normalizedTime = 0.0f;
    std::string name;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds for one play at speed 1
    bool loop = false;
    // Writes the pose (scales, alphas, positions of parts) for a time through the state:
    // 0..1 over one play, held at 1 when it doesn't loop.
    std::function<void(Animator&, float normalizedTime)> sample;
    // Sent to the components of the animator's object when the time passes them.
    std::vector<AnimationEventMark> events;
    // The model's own movement over `dt` seconds (world metres, rotation), for root motion.
    std::function<void(const Animator&, float dt, Vec3& deltaPosition, Quat& deltaRotation)> rootMotion;

    static AnimatorState Make(std::string name, float length, bool loop = false,
                              std::function<void(Animator&, float)> sample = {}) {
        AnimatorState s;
        s.name = std::move(name);
        s.length = length;
        s.loop = loop;
        s.sample = std::move(sample);
        return s;
    }
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (but not into the state it is already in)
    std::string to;
    std::string trigger;                           // must be set; consumed when taken
    std::function<bool(const Animator&)> condition;  // parameter test
    float exitTime = -1.0f;                         // when >= 0, only once the state got this far

    static AnimatorTransition When(std::string from, std::string to, std::function<bool(const Animator&)> condition) {
        AnimatorTransition t;
        t.from = std::move(from);
        t.to = std::move(to);
        t.condition = std::move(condition);
        return t;
    }
    static AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
        AnimatorTransition t;
        t.from = std::move(from);
        t.to = std::move(to);
        t.trigger = std::move(trigger);
        return t;
    }
    // Once the state has played to `exitTime` (1: its end).
    static AnimatorTransition AtExit(std::string from, std::string to, float exitTime = 1.0f) {
        AnimatorTransition t;
        t.from = std::move(from);
        t.to = std::move(to);
        t.exitTime = exitTime;
        return t;
    }
};

class IAnimatorController {
public:
    virtual ~IAnimatorController() = default;
    virtual const AnimatorState* DefaultState() const = 0;
    virtual const AnimatorState* FindState(std::string_view name) const = 0;
    // The state the animator moves to now, or null to stay. Consumes the trigger it used.
    virtual const AnimatorState* NextState(Animator& animator) const = 0;
};

// The usual controller: states plus transitions checked in the order they were added.
class AnimatorController : public IAnimatorController {
public:
    explicit AnimatorController(std::string defaultState) : defaultState_(std::move(defaultState)) {}

    AnimatorState& AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

    const AnimatorState* DefaultState() const override;
    const AnimatorState* FindState(std::string_view name) const override;
    const AnimatorState* NextState(Animator& animator) const override;

private:
    std::string defaultState_;
    std::vector<std::unique_ptr<AnimatorState>> states_;  // stable addresses for animators
    std::vector<AnimatorTransition> transitions_;
};

class AnimatorControllerRegistry {
public:
    using Factory = std::function<std::unique_ptr<IAnimatorController>()>;
    static bool Register(const std::string& model, Factory factory);
    // Built on first use and kept for the whole run; null when no such model is registered.
    static const IAnimatorController* Find(std::string_view model);
};

#define VELMORA_ANIMATOR_CONTROLLER(model, factory)                                    \
    static const bool VELMORA_ANIMATOR_CONCAT(velmoraAnimator_, __LINE__) = \
        ::velmora::AnimatorControllerRegistry::Register(model, factory)
#define VELMORA_ANIMATOR_CONCAT_INNER(a, b) a##b
#define VELMORA_ANIMATOR_CONCAT(a, b) VELMORA_ANIMATOR_CONCAT_INNER(a, b)

}  // namespace velmora
