#!/usr/bin/env bash
# Test of scripts/chart: it draws both charts in docs/ from this zelka-search, and fails
# without leaving a file when zelka-search fails. Usage: chart_test.sh ZELKA_SEARCH
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/drawn" "$work/failed"
ZELKA_SEARCH=$1 "$source_dir/scripts/chart" "$work/drawn" >/dev/null
grep -q '<svg' "$work/drawn/targets.svg"
grep -q '各数を作れるものの割合' "$work/drawn/targets.svg"
grep -q '<svg' "$work/drawn/levels.svg"
grep -q 'レベル別' "$work/drawn/levels.svg"
# The level chart's bars are labelled with their counts, levels 0 to 5: the 163 sets that do
# not make 10 to the 4 whose every way to 10 passes through a fraction.
labels=$(grep -o '<tspan font-family="sans-serif" >[0-9]*</tspan>' "$work/drawn/levels.svg" | grep -o '[0-9]*' | paste -sd ' ')
if [ "$labels" != "163 86 162 177 123 4" ]; then
    echo "levels.svg labels its bars '$labels', not the sets at each level" >&2
    exit 1
fi
for chart in targets levels; do
    if ! cmp -s "$work/drawn/$chart.svg" "$source_dir/docs/$chart.svg"; then
        echo "docs/$chart.svg is not what scripts/chart draws now: run scripts/chart" >&2
        exit 1
    fi
done

# One that gives the statistics and then fails on the table: no chart is left either.
cat >"$work/fails-on-sets" <<SCRIPT
#!/bin/sh
[ "\$1" = --sets ] && exit 1
exec "$1" "\$@"
SCRIPT
chmod +x "$work/fails-on-sets"
for failing in false true "$work/fails-on-sets"; do
    if ZELKA_SEARCH=$failing "$source_dir/scripts/chart" "$work/failed" >/dev/null 2>&1; then
        echo "scripts/chart succeeded with $failing as zelka-search" >&2
        exit 1
    fi
    if [ -n "$(ls -A "$work/failed")" ]; then
        echo "scripts/chart left a file behind after a failure" >&2
        exit 1
    fi
done
echo "scripts/chart draws docs/targets.svg and docs/levels.svg"
