// RunObjects: the single components that live for the whole run — the language, the
// level registry, the energy pool, the unlock markers, the tuning, the dialog stack,
// rewarded videos and the cloud sync. The start-up scene makes them; every menu scene
// makes sure of them too, so a scene opened directly (tools, tests) works the same.
#pragma once

#include <string>

namespace velmora {

class Scene;

class RunObjects {
public:
    // A language chosen for this run only (--lang): shown, not stored.
    static inline std::string languageOverride;

    static void Ensure(Scene& scene);
    // Only the language controller (a level opened straight from the command line or a
    // test), showing the run's override when there is one.
    static void EnsureLanguage(Scene& scene);
};

}  // namespace velmora
