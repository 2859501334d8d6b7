// `weftora drift` and `weftora explore`: the drift figures and the explorer's row of rugs.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

extern const char* const kDriftUsage;
extern const char* const kExploreUsage;

int runDrift(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runExplore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
