// The sim's subcommands read their flags with the programs' shared parser.
#pragma once

#include "engine/CommandLine.h"

namespace velmora::sim {

using SimArgs = CommandLine;

}  // namespace velmora::sim
