// The strips a Shwoosh rug really weaves: the repeats as the rug walk lays them, each longer
// than the one before by the increment of the first, until the rug's picks are full. The Fabric
// plan counts them its own way (the increments not building up); the cutting list lists these.
#pragma once

#include "model/design.h"

#include <cstdint>

namespace weftora {

struct WovenStrips {
    std::int64_t count = 0; // repeats the walk begins within the rug
    double first = 0;       // the first, in inches
    double last = 0;        // the last begun, in inches
    double widest = 0;      // the longest of them, in inches
};

// As the drawing walks the weft: a repeat that carries the weft forward by no more than a
// billionth of the rug width ends the walk (a Shwoosh shrunk to nothing), and so do ten million
// repeats. The design and derived quantities are those of a redraw.
WovenStrips wovenStrips(const DesignRecord& design, const Derived& derived);

} // namespace weftora
