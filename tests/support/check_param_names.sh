#!/usr/bin/env bash
# Fails when a parametrised case would show its parameter as a byte dump in the test list and in
# its failures: give its type a PrintTo (or an operator<<) that prints the case's name.
# Usage: check_param_names.sh TEST-PROGRAM...
set -uo pipefail
faults=0
for program in "$@"; do
    dumps=$("$program" --gtest_list_tests 2>/dev/null | grep -E 'GetParam\(\) = [0-9]+-byte object')
    if [[ -n "$dumps" ]]; then
        echo "$(basename "$program"): parameters without a printed name:"
        echo "$dumps" | head -5
        faults=$((faults + 1))
    fi
done
exit $((faults > 0))
