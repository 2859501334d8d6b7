#!/usr/bin/env bash
# Runs bash's completion of weftora on a few prefixes, and checks that each command's options in
# the completion are the ones its --help lists (and the zsh and fish files name them too).
# Usage: check_completion.sh BASH_COMPLETION_FILE WEFTORA [ZSH_FILE FISH_FILE]
set -uo pipefail
script=$(realpath "$1") weftora=$(realpath "$2") zsh_file=${3:-} fish_file=${4:-}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/sunset.dmd" "$work/summer.DMD" "$work/notes.txt" "$work/sun.png"
mkdir "$work/stash"

# What bash offers for the words of a command line (the last word is the one being completed).
complete_words() {
    (
        cd "$work" || exit 1
        # shellcheck disable=SC1090
        source "$script"
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _weftora
        printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
    )
}

expect() { # expect "offer" word...
    local want=$1
    shift
    local got
    got=$(complete_words "$@")
    [[ $got == "$want" ]] || fail "completing '$*': got '$got', want '$want'"
}

expect "explore export" weftora ex
expect "plan" weftora pl
expect "-- --help --version" weftora --
expect "stash summer.DMD sunset.dmd" weftora plan ""
expect "summer.DMD sunset.dmd" weftora colours su
expect "cm in" weftora plan sunset.dmd --units ""
expect "csv" weftora plan sunset.dmd --format c
expect "pdf png svg" weftora export sunset.dmd --format ""
expect "json text" weftora guide sunset.dmd --format ""
expect "deutan" weftora export sunset.dmd out.png --vision d
expect "--fabric-width --format" weftora plan sunset.dmd --f
expect "sun.png sunset.dmd" weftora explore sunset.dmd sun
expect "" weftora plan sunset.dmd --seam ""

# The completion knows each command by the options its --help lists.
for command in export plan colours drift explore guide; do
    help=$({
        "$weftora" "$command" --help | grep -o '^  --[a-z][a-z-]*' | sed 's/^  //'
        echo --help
    } | sort | tr '\n' ' ')
    offered=$(complete_words weftora "$command" sunset.dmd -- | tr ' ' '\n' | grep -vx -- '--' |
        sort | tr '\n' ' ')
    [[ $offered == "$help" ]] ||
        fail "$command: the bash completion offers '$offered', --help lists '$help'"
    for option in $help; do
        [[ $option == --help ]] && continue
        [[ -z $zsh_file ]] || grep -q -- "'$option\[" "$zsh_file" || fail "zsh has no $option"
        [[ -z $fish_file ]] || grep -qE -- "-l ${option#--}( |\$)" "$fish_file" ||
            fail "fish has no $option"
    done
done
[[ -z $zsh_file ]] || zsh -n "$zsh_file" || fail "zsh cannot read $zsh_file"
[[ -z $fish_file ]] || fish --no-execute "$fish_file" || fail "fish cannot read $fish_file"

if ((failures)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "completion: every prefix and every command's options as --help lists them"
