// IBoostLesson: what the first turn's boost lesson (the coach teaching a boost the player
// has just claimed, which sits above the match) asks of the player right now. Scripted
// players read it to know when a tap is the lesson's, and skip the lesson when they kick
// instead. The level scene's tutorial installs itself here while its scene lives.
#pragma once

#include <string_view>

namespace velmora {

class IBoostLesson {
public:
    enum class State {
        None,             // no lesson, or it is over
        Coaching,         // armed or talking: it will want a tap soon
        WaitingForTap,    // the game stands paused until a tap uses the boost
        WaitingForSplit,  // the multiball's flight stands paused until the splitting tap
    };

    virtual ~IBoostLesson() = default;
    virtual State LessonState() const = 0;
    // Ends the lesson at once, leaving the match as a player without it has it: touch on,
    // the game running, the boost not spent. `why` goes to the log.
    virtual void SkipLesson(std::string_view why) = 0;

    static IBoostLesson* Current() { return current_; }
    static void Set(IBoostLesson* lesson) { current_ = lesson; }
    static State CurrentState() { return current_ ? current_->LessonState() : State::None; }

private:
    static inline IBoostLesson* current_ = nullptr;
};

}  // namespace velmora
