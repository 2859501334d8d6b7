// The platform seam lives in the window layer now; this name stays for code not yet moved to it.
#pragma once

#include "window/platform.h"
