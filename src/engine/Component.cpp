/*
 * Passes a component's requests on to the object it is attached to, and through that to the scene
 * and engine. The plain accessors need an attached owner, whereas enabling and the routine calls
 * check for one first. Routines start under this component's id, which is how StopAllRoutines
 * finds them again.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace velmora {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the scene is told, so ApplyEnabled already sees the new value; a detached
    // component just remembers it.
    enabled_ = enabled;
    if (gameObject_) scene().ApplyEnabled(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '" +
                     (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive");
        return {};
    }
    return engine().routines().Start(std::move(routine), id());
}

void Component::StopRoutine(RoutineHandle handle) {
    if (gameObject_) engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (gameObject_) engine().routines().StopAllOwnedBy(id());
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return gameObject_ && engine().routines().IsRunning(handle);
}

}  // namespace velmora
