#!/usr/bin/env bash
# The layer check on small trees: one include of each kind it must refuse, and the ones it must
# let through.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME EXPECTED(pass|fail) FILE INCLUDE-LINE
tree() {
    local name="$1" expected="$2" file="$3" line="$4" dir="$work/$1"
    mkdir -p "$dir"/{model,io,render/qt,window,ui,app}
    mkdir -p "$(dirname "$dir/$file")"
    printf '%s\n' "$line" >"$dir/$file"
    local output
    if output=$(bash "$check" "$dir" 2>&1); then got=pass; else got=fail; fi
    if [[ "$got" != "$expected" ]]; then
        echo "FAIL $name: expected $expected, got $got: $output"
        failures=$((failures + 1))
    fi
}

tree model_includes_ui fail model/design.h '#include "ui/form1.h"'
tree io_includes_render fail io/design_file.cpp '#include "render/summary.h"'
tree render_includes_render_qt fail render/summary.cpp '#include "render/qt/canvas_surface.h"'
tree ui_includes_app fail ui/form1.cpp '  #  include "app/cli.h"'
tree model_includes_qt fail model/value.cpp '#include <QString>'
tree render_includes_qt fail render/rug_image.cpp '#include <QtGui/QPainter>'
tree render_qt_includes_render pass render/qt/canvas_surface.h '#include "render/surface.h"'
tree render_qt_includes_qt pass render/qt/canvas_surface.h '#include <QImage>'
tree app_includes_ui pass app/main.cpp '#include "ui/form1.h"'
tree window_includes_ui fail window/main_window.h '#include "ui/form1.h"'
tree window_includes_qt fail window/controls.cpp '#include <QString>'
tree window_includes_render_qt fail window/main_window.cpp '#include "render/qt/canvas_surface.h"'
tree window_includes_render pass window/main_window.h '#include "render/surface.h"'
tree ui_includes_window pass ui/form1.h '#include "window/main_window.h"'
tree model_includes_std pass model/value.h '#include <string>'
tree io_includes_model pass io/design_file.h '#include "model/design.h"'

[[ $failures -eq 0 ]] && echo "The layer check refuses every upward include and Qt below render/qt"
exit $((failures > 0))
