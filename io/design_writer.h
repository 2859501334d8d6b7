// Writer of the ".dmd" design file and its save.
#pragma once

#include "io/atomic_save.h"
#include "io/design_file.h"
#include "model/design.h"

#include <ostream>
#include <string>

namespace weftora {

// The whole file as bytes: labels as held (less any LF), values in their printed forms,
// each line ending in CR LF, no list line for a count of 0.
std::string designFileText(const DesignRecord& design, const FieldLabels& labels);
void writeDesign(std::ostream& out, const DesignRecord& design, const FieldLabels& labels);

// Saves the design as saveFileAtomically does (atomic_save.h): a save that fails at any point
// leaves a file already there as it was. keepFolder holds the copy of the old contents while a
// file that cannot be replaced by a rename is written in place.
SaveResult saveDesignFile(const std::string& path, const DesignRecord& design,
                          const FieldLabels& labels, const std::string& keepFolder = {});

} // namespace weftora
