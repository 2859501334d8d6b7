#!/usr/bin/env bash
# Fails when a layer includes a layer above it, or Qt where the layer has none. The layers, from
# the bottom: model < io < render < render/qt < window < ui < app; model/, io/, render/ (outside
# render/qt/) and window/ include no Qt header, and window/ nothing of render/qt/ either. Usage: check_layers.sh [source root], default the repository.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers=(model io render render/qt window ui app)
window_rank=4

# The rank of the layer a path (a file, or an include's target) belongs to; -1 for none.
rank_of() {
    local path="$1" best=-1 best_len=0 i
    for i in "${!layers[@]}"; do
        local layer="${layers[$i]}"
        if [[ "$path" == "$layer/"* && ${#layer} -gt $best_len ]]; then
            best=$i
            best_len=${#layer}
        fi
    done
    echo "$best"
}

faults=0
while IFS= read -r -d '' file; do
    rel="${file#"$root"/}"
    own=$(rank_of "$rel")
    [[ $own -lt 0 ]] && continue
    line_no=0
    while IFS= read -r line; do
        line_no=$((line_no + 1))
        [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        target="${BASH_REMATCH[2]}"
        if [[ "${BASH_REMATCH[1]}" == '"' ]]; then
            theirs=$(rank_of "$target")
            if [[ $theirs -gt $own ]]; then
                echo "$rel:$line_no: ${layers[$own]}/ includes $target from ${layers[$theirs]}/, a layer above it"
                faults=$((faults + 1))
            elif [[ $own -eq $window_rank && $theirs -eq 3 ]]; then
                echo "$rel:$line_no: window/ includes $target from render/qt/, which brings Qt"
                faults=$((faults + 1))
            fi
        elif [[ ($own -le 2 || $own -eq $window_rank) && "$target" =~ ^Q ]]; then
            echo "$rel:$line_no: ${layers[$own]}/ includes the Qt header <$target>; only render/qt/, ui/ and app/ use Qt"
            faults=$((faults + 1))
        fi
    done <"$file"
done < <(find "$root/model" "$root/io" "$root/render" "$root/window" "$root/ui" "$root/app" \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)

if [[ $faults -gt 0 ]]; then
    echo "$faults include(s) break the layers"
    exit 1
fi
echo "Layers: every include points down"
