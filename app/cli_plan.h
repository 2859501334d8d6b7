// `weftora plan DESIGN.dmd ...`: the cutting and sewing plan of a design.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandSpec;

extern const CommandSpec kPlanCommand;
int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
