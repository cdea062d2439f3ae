// IMessageCreator: where progression reports the gains that make friends' messages
// (a beaten high score, a grown star total, trophies won). The message creator of the
// friends-and-messages work implements it and installs itself; until then nobody listens.
#pragma once

#include "game/common/Level.h"

namespace velmora {

class IMessageCreator {
public:
    virtual ~IMessageCreator() = default;
    virtual void ProcessNewHighScore(Level level, int scoreNew, int scoreOld) = 0;
    virtual void ProcessNewStars(int starsOld, int starsNew) = 0;
    virtual void ProcessNewTrophies(int trophiesOld, int trophiesNew) = 0;

    // The installed creator, or null. The installer keeps it alive and uninstalls it.
    static IMessageCreator* Current() { return current_; }
    static void Set(IMessageCreator* creator) { current_ = creator; }

private:
    static inline IMessageCreator* current_ = nullptr;
};

}  // namespace velmora
