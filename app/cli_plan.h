// `weftora plan DESIGN.dmd [--units in|cm] [--fabric-width W] [--seam S] [--format
// text|csv|json]`: the cutting and sewing plan of a design on standard output.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

extern const char* const kPlanUsage;
int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
