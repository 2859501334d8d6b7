// `weftora plan DESIGN.dmd ...`: the cutting and sewing plan of a design.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

struct CommandAbout;

extern const CommandAbout kPlanCommand;
int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
