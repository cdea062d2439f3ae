// ForkPool: runs tasks in forked copies of this process, up to `parallel` at once, and
// returns what each wrote. A forked copy starts from this process's exact state (the
// scene, the physics, the random draws), so a task can try a move in a match and report
// how it went while the match itself stays where it was: the balance bot's look-ahead.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora::sim {

// The cores this process may use (at least 1).
int CoreCount();

// Runs task(i) for i in [0, count) each in its own forked copy; the text a task returns is
// handed to done(i, text) in this process as each finishes (in any order). A copy that
// dies without an answer hands over nullopt. Output buffers are flushed before forking.
void RunForked(int count, int parallel, const std::function<std::string(int)>& task,
               const std::function<void(int, std::optional<std::string>)>& done);

}  // namespace velmora::sim
