// What the app needs from the match: pressing the start dialog's play control until the in-match screens do it, the match's numbers
// for the debug overlay, and playing a script of swipes, finger paths, taps and waits
// one frame at a time (the same scripts as velmora-sim play).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmora {
class Engine;
}  // namespace velmora

namespace velmora::app {

// After the level scene's first frame: starts the first turn. False when the scene holds no match.
bool StartMatch(Engine& engine);
// Score, balls left, wind and the kick's touch state; empty lines when there is no match.
void AppendMatchLines(Engine& engine, std::vector<std::string>& lines);

class ScriptFeeder {
public:
    virtual ~ScriptFeeder() = default;
    // Feeds this frame's part of the script; called before every frame.
    virtual void BeforeFrame(Engine& engine) = 0;
    virtual bool finished() const = 0;
};

// Null with `error` set when the file can't be read or is not a valid script.
std::unique_ptr<ScriptFeeder> LoadScript(const std::string& path, std::string& error);

}  // namespace velmora::app
