#!/usr/bin/env bash
# check_corpus.sh QUARV DIR...: runs quarv over every file below the folders
# and reports crashes, hangs and sanitizer failures (any exit status above 2),
# and the files whose cleaned output changes when it is cleaned again.
# For example: tools/check_corpus.sh build-test/quarv ../shared/corpus/broken
# FORCE_OUTPUT=no runs with the default of writing only inputs without
# errors; EXTRA_OPTIONS (split at spaces) are added to every run, and
# VERBOSE=1 names each file that changes.
set -u
quarv=${1:?usage: check_corpus.sh QUARV DIR...}
shift
export ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=halt_on_error=1:exitcode=99
read -r -a extra <<< "${EXTRA_OPTIONS:-}"
options=(-q --show-warnings no --show-errors 0 --force-output "${FORCE_OUTPUT:-yes}" --newline LF
         "${extra[@]}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=0 failures=0 changing=0
while IFS= read -r -d '' file; do
  files=$((files + 1))
  timeout 30 "$quarv" "${options[@]}" "$file" > "$work/once.html" 2> /dev/null
  status=$?
  if [ "$status" -gt 2 ]; then
    echo "status $status: $file"
    failures=$((failures + 1))
    continue
  fi
  [ -s "$work/once.html" ] || continue
  timeout 30 "$quarv" "${options[@]}" "$work/once.html" > "$work/twice.html" 2> /dev/null
  if ! cmp -s "$work/once.html" "$work/twice.html"; then
    changing=$((changing + 1))
    [ -n "${VERBOSE:-}" ] && echo "changes: $file"
  fi
done < <(find "$@" -type f -print0)
echo "$files files, $failures failed, $changing change when cleaned again"
[ "$failures" -eq 0 ]
