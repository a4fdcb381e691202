#!/usr/bin/env bash
# Test of scripts/chart: it draws the chart in docs/ from this zelka-search, and fails
# without leaving a file when zelka-search fails. Usage: chart_test.sh ZELKA_SEARCH
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ZELKA_SEARCH=$1 "$source_dir/scripts/chart" "$work/targets.svg" >/dev/null
grep -q '<svg' "$work/targets.svg"
grep -q '各数を作れるものの割合' "$work/targets.svg"
if ! cmp -s "$work/targets.svg" "$source_dir/docs/targets.svg"; then
    echo "docs/targets.svg is not what scripts/chart draws now: run scripts/chart" >&2
    exit 1
fi

for failing in false true; do
    if ZELKA_SEARCH=$failing "$source_dir/scripts/chart" "$work/failed.svg" >/dev/null 2>&1; then
        echo "scripts/chart succeeded with $failing as zelka-search" >&2
        exit 1
    fi
    if compgen -G "$work/failed.svg*" >/dev/null; then
        echo "scripts/chart left a file behind after a failure" >&2
        exit 1
    fi
done
echo "scripts/chart draws docs/targets.svg"
