#!/usr/bin/env bash
# Checks the layers of src/: a folder includes only itself and the folders
# below it in the order given here, and no files include one another in a
# loop. Prints every include that breaks the rule and fails when there is one.
# The order is the one docs/architecture.md draws.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform document overlay tools selection image color options shell)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
for dir in */; do
  dir=${dir%/}
  if [[ -z ${rank[$dir]+set} ]]; then
    echo "src/$dir: a folder with no place in the layer order (scripts/check-layers.sh)"
    status=1
  fi
done

# Every include of one of our headers, as "file included".
edges=$(grep -RHoE '^#include "[a-z]+/[A-Za-z0-9_]+\.h"' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./||; s|:#include "| |; s|"$||')

while read -r file included; do
  [[ -n $file ]] || continue
  from=${file%%/*}
  to=${included%%/*}
  [[ $from == main.cpp ]] && continue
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
