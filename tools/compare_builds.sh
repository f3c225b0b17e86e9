#!/usr/bin/env bash
# compare_builds.sh OLD NEW DIR...: runs two builds of quarv over every file
# below the folders with each of the usual option sets (default, -i,
# -asxhtml -i, -xml, -c -b --word-2000 yes) and lists the runs
# whose standard output, standard error or exit status differ. Meant to show
# that a change which should not alter behaviour (a speed-up, say) does not.
# For example: tools/compare_builds.sh /tmp/quarv-before build/quarv ../pages
set -u
old=${1:?usage: compare_builds.sh OLD NEW DIR...}
new=${2:?usage: compare_builds.sh OLD NEW DIR...}
shift 2
jobs=${COMPARE_JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export old new work

compare_one() {
  local set=$1 file=$2 args status
  case $set in
    default) args=() ;;
    indent) args=(-i) ;;
    xhtml) args=(-asxhtml -i) ;;
    xml) args=(-xml) ;;
    clean) args=(-c -b --word-2000 yes) ;;
  esac
  local tmp
  tmp=$(mktemp -d -p "$work")
  timeout 120 "$old" "${args[@]}" "$file" > "$tmp/o1" 2> "$tmp/e1" < /dev/null
  echo $? > "$tmp/s1"
  timeout 120 "$new" "${args[@]}" "$file" > "$tmp/o2" 2> "$tmp/e2" < /dev/null
  echo $? > "$tmp/s2"
  if ! cmp -s "$tmp/o1" "$tmp/o2" || ! cmp -s "$tmp/e1" "$tmp/e2" ||
     ! cmp -s "$tmp/s1" "$tmp/s2"; then
    echo "differs ($set): $file"
  fi
  rm -rf "$tmp"
}
export -f compare_one

find "$@" -type f -print0 > "$work/files"
files=$(tr -cd '\0' < "$work/files" | wc -c)
for set in default indent xhtml xml clean; do
  xargs -0 -n 1 -P "$jobs" bash -c 'compare_one "$0" "$1"' "$set" < "$work/files"
done | tee "$work/differences"
differing=$(wc -l < "$work/differences")
echo "$files files x 5 option sets: $differing runs differ"
[ "$differing" -eq 0 ]
