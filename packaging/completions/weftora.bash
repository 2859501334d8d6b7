# bash completion for weftora: its commands, each command's options and their fixed values, and
# .dmd files for the design. Each command's options are those of `weftora COMMAND --help`.

_weftora_options() {
    case $1 in
    export) echo "--view --screen --scale --vision --format --help" ;;
    plan) echo "--units --fabric-width --selvedge --seam --join --extra --step --format --diagram --output --help" ;;
    colours) echo "--format --output --help" ;;
    drift) echo "--percent --units --format --output --help" ;;
    explore) echo "--from --to --steps --help" ;;
    guide) echo "--pick --units --format --output --help" ;;
    esac
}

# The fixed values of an option of a command; "FILE" for a file, "" for a value to type.
_weftora_values() {
    case $2 in
    --units) echo "in cm" ;;
    --view) echo "rug plan sheet" ;;
    --scale) echo "1 2" ;;
    --vision) echo "normal protan deutan tritan" ;;
    --output | --diagram) echo "FILE" ;;
    --format)
        case $1 in
        export) echo "png svg pdf" ;;
        plan) echo "text csv json" ;;
        *) echo "text json" ;;
        esac
        ;;
    esac
}

_weftora_designs() {
    local IFS=$'\n'
    COMPREPLY+=($(compgen -d -- "$1") $(compgen -f -X '!*.[dD][mM][dD]' -- "$1"))
}

_weftora() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="export plan colours drift explore guide"
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version --" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            _weftora_designs "$cur"
        fi
        return
    fi
    local command=${COMP_WORDS[1]}
    [[ " $commands " == *" $command "* ]] || { _weftora_designs "$cur"; return; }
    local options
    options=$(_weftora_options "$command")
    if [[ " $options " == *" $prev "* && $prev != --help ]]; then
        local values
        values=$(_weftora_values "$command" "$prev")
        if [[ $values == FILE ]]; then
            local IFS=$'\n'
            COMPREPLY=($(compgen -f -- "$cur"))
        elif [[ -n $values ]]; then
            COMPREPLY=($(compgen -W "$values" -- "$cur"))
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --" -- "$cur"))
        return
    fi
    # The words that are files so far: the first is the design, a second is the output.
    local i files=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        local w=${COMP_WORDS[i]}
        if [[ $w == -* && $w != - ]]; then
            [[ $w == *=* || " $options " != *" $w "* || $w == --help ]] || ((i++))
        else
            ((files++))
        fi
    done
    if ((files == 0)); then
        _weftora_designs "$cur"
    else
        local IFS=$'\n'
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}

complete -o filenames -F _weftora weftora
