#!/usr/bin/env bash
# Checks the layers of src/: a folder includes only itself and the folders
# below it in the order given here, and no files include one another in a
# loop. Prints every include that breaks the rule and fails when there is one.
# The order is the one docs/architecture.md draws. shell/ is split into rooms
# that are floors of their own, each above the folders of src/ and above the
# rooms before it.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform document overlay tools selection image color options
        shell/view shell/files shell/recovery shell/commands shell/window)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# The floor of a path, in $floor: shell/ROOM for a file in a room of the
# shell, else its top folder. A variable rather than output: one subshell
# an include would make the check crawl.
floor_of() {
  local path=$1 rest
  if [[ $path == shell/*/* ]]; then
    rest=${path#shell/}
    floor="shell/${rest%%/*}"
  else
    floor=${path%%/*}
  fi
}

status=0
for dir in */ shell/*/; do
  dir=${dir%/}
  [[ $dir == shell ]] && continue
  if [[ -z ${rank[$dir]+set} ]]; then
    echo "src/$dir: a folder with no place in the layer order (scripts/check-layers.sh)"
    status=1
  fi
done
for file in shell/*.h shell/*.cpp; do
  [[ -e $file ]] || continue
  echo "src/$file: in no room of the shell (scripts/check-layers.sh)"
  status=1
done

# Every include of one of our headers, as "file included".
edges=$(grep -RHoE '^#include "[a-z]+/([a-z]+/)?[A-Za-z0-9_]+\.h"' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./||; s|:#include "| |; s|"$||')

while read -r file included; do
  [[ -n $file ]] || continue
  [[ $file == main.cpp ]] && continue
  floor_of "$file"
  from=$floor
  floor_of "$included"
  to=$floor
  if [[ -z ${rank[$to]+set} ]]; then
    echo "src/$file includes $included from a folder with no place in the layer order"
    status=1
  elif (( rank[$to] > rank[$from] )); then
    echo "src/$file includes $included: $to lies above $from"
    status=1
  fi
done <<<"$edges"

# A loop of files, within a folder or across folders: tsort names it.
if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null) || [[ -n $loops ]]; then
  if [[ -n $loops ]]; then
    echo "$loops"
    status=1
  fi
fi

if (( status == 0 )); then
  echo "layers: ${layers[*]} (each includes only those before it); no include loops"
fi
exit $status
