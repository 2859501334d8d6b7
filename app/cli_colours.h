// `weftora colours DESIGN.dmd [--format text|json]`: the colour check of a design file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace weftora::cli {

extern const char* const kColoursUsage;
int runColours(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace weftora::cli
