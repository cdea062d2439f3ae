// velmora-sim subcommands register themselves here, one source file each:
//   VELMORA_SIM_COMMAND("kick", "velmora-sim kick --level W-L ...", RunKick);
// A command returns the process exit status: 0 ok, 2 bad usage or input, 1 failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::sim {

using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct SimCommand {
    std::string name;
    std::string usage;
    CommandFn run;
};

bool RegisterCommand(SimCommand command);
const std::vector<SimCommand>& Commands();

// A one-line error on stderr; returns 2 so commands can `return UsageError(...)`.
int UsageError(const std::string& message);

}  // namespace velmora::sim

#define VELMORA_SIM_COMMAND(name, usage, fn) \
    static const bool velmoraSimCommand_##fn = ::velmora::sim::RegisterCommand({name, usage, fn})
