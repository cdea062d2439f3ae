/*
 * Holds the state machines that animators share, and the registry that builds them by model name.
 * An animator passes itself to NextState, which reads its state, time and parameters, so the
 * controller keeps no data per animator. States are looked up by name when a transition is tried,
 * so transitions may be added before their states.
 */
#include "engine/AnimatorController.h"

#include <map>

#include "engine/Animator.h"
#include "engine/DialogAnimatorController.h"
#include "engine/Log.h"

namespace velmora {
namespace {

struct Entry {
    AnimatorControllerRegistry::Factory factory;
    std::unique_ptr<IAnimatorController> built;
};

// The map is created on the first call, so registrations run from static initialisers work in
// whatever order they happen.
std::map<std::string, Entry, std::less<>>& Entries() {
    // Built-in models are listed here rather than self-registered: the engine is a static
    // library, and a file nothing refers to would be left out of the program.
    static std::map<std::string, Entry, std::less<>> e = [] {
        std::map<std::string, Entry, std::less<>> m;
        m[DialogAnimatorController::MODEL].factory = DialogAnimatorController::Build;
        return m;
    }();
    return e;
}

}  // namespace

AnimatorState& AnimatorController::AddState(AnimatorState state) {
    // Animator::Step divides by the length, so zero or less is replaced here.
    if (state.length <= 0.0f) {
        Log::Warning("Animator: state '" + state.name + "' has no length; using 1 second");
        state.length = 1.0f;
    }
    states_.push_back(std::make_unique<AnimatorState>(std::move(state)));
    return *states_.back();
}

const AnimatorState* AnimatorController::DefaultState() const {
    // A default name that matches no state falls back to the first state added.
    if (const AnimatorState* s = FindState(defaultState_)) return s;
    return states_.empty() ? nullptr : states_.front().get();
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

const AnimatorState* AnimatorController::NextState(Animator& animator) const {
    const std::string& current = animator.currentStateName();
    for (const AnimatorTransition& t : transitions_) {
        // An empty from matches any state except the target itself, which would otherwise restart
        // on each step while its condition held.
        if (t.from.empty() ? t.to == current : t.from != current) continue;
        if (t.exitTime >= 0.0f && animator.normalizedTime() < t.exitTime) continue;
        if (!t.trigger.empty() && !animator.GetTrigger(t.trigger)) continue;
        if (t.condition && !t.condition(animator)) continue;
        const AnimatorState* target = FindState(t.to);
        if (!target) continue;
        // Consumed only after every test has passed and the target exists, so a rejected
        // transition leaves the trigger set for a later one.
        if (!t.trigger.empty()) animator.ConsumeTrigger(t.trigger);
        return target;
    }
    return nullptr;
}

bool AnimatorControllerRegistry::Register(const std::string& model, Factory factory) {
    Entries()[model] = Entry{std::move(factory), nullptr};
    return true;
}

const IAnimatorController* AnimatorControllerRegistry::Find(std::string_view model) {
    auto& entries = Entries();
    auto it = entries.find(model);
    if (it == entries.end()) return nullptr;
    // The factory runs on the first lookup, and later lookups return the same object.
    if (!it->second.built && it->second.factory) it->second.built = it->second.factory();
    return it->second.built.get();
}

}  // namespace velmora
