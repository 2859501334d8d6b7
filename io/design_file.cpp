#include "io/design_file.h"
