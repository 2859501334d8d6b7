#include "app/cli_common.h"

#include "io/design_file.h"
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/save_name.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace weftora::cli {

std::optional<State> readDesignState(const std::string& path, std::ostream& err) {
    DesignReadResult read = readDesignFile(path);
    if (!read.file) {
        err << "weftora: " << readErrorMessage(path, read.error) << "\n";
        return std::nullopt;
    }
    State s = startupState();
    s.design = read.file->design;
    s.labels = read.file->labels;
    s.file.DesignPath = path;
    s.file.FileChosen = 1;
    // The name as the window takes it from the file.
    s.file.DesignName = designNameOfPath(path);
    computeDerivedSettled(s.design, s.derived);
    return s;
}

} // namespace weftora::cli
