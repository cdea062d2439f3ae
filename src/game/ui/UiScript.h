// The scripts of velmora-sim ui and of the window's --script: presses on the interface
// (click, back, drag, wait) and, while a level is open, the match actions of velmora-sim play.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"
#include "game/match/ScriptedMatch.h"

namespace velmora {

struct UiAction {
    enum class Kind { Click, Back, Drag, Wait, Match };
    Kind kind = Kind::Wait;
    std::string name;  // the action's name, for errors
    std::string target;
    Vec2 from{0.0f}, to{0.0f};
    float seconds = 0.0f;  // Wait, Drag: at most a day (MatchAction::MAX_WAIT_SECONDS)
    MatchAction match;
};

// Reads {"actions": [...]}. A bad script gives nothing and a one-line error naming the
// action's index.
std::optional<std::vector<UiAction>> ParseUiScript(std::string_view text, std::string& error);

}  // namespace velmora
