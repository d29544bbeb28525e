#!/usr/bin/env bash
# Checks the layers of src/: a folder includes only itself and the folders
# below it in the order given here, and no files include one another in a
# loop. Prints every include that breaks the rule and fails when there is one.
# The order is the one docs/architecture.md draws.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform document overlay tools selection image color options shell)

# The panels still reach the main window and the document window directly;
# each of these includes waits for a narrow interface of its own. A new
# include that runs up fails the check, and so does an entry here that no
# longer exists, so this list can only shrink.
known_upward=(
  "color/ColorPanel.cpp shell/DocumentColours.h"
  "color/ColorPanel.cpp shell/frmMain.h"
  "color/SwatchPanel.cpp shell/frmMain.h"
  "color/frmColor.cpp shell/DocumentColours.h"
  "color/frmColor.cpp shell/frmMain.h"
  "color/frmNewSwatch.cpp shell/frmMain.h"
  "image/frmCanvasSize.cpp shell/ImageResize.h"
  "image/frmCanvasSize.cpp shell/frmMain.h"
  "image/frmCanvasSize.cpp shell/frmPaint.h"
  "image/frmSize.cpp shell/ImageResize.h"
  "image/frmSize.cpp shell/frmMain.h"
  "image/frmSize.cpp shell/frmPaint.h"
  "options/DropDowns.cpp shell/frmMain.h"
  "options/FontPickers.cpp shell/frmMain.h"
  "options/HoverButtons.cpp shell/frmMain.h"
  "options/OptionBars.cpp shell/frmMain.h"
  "options/OptionValues.cpp shell/frmMain.h"
  "options/StyleSetters.cpp shell/frmMain.h"
  "options/TextActionButtons.cpp shell/TextSurfaces.h"
  "options/TextActionButtons.cpp shell/frmMain.h"
  "options/frmFontStyle.cpp shell/TextSurfaces.h"
  "options/frmFontStyle.cpp shell/frmMain.h"
  "options/frmFontStyle.cpp shell/frmPaint.h"
  "options/frmFonts.cpp shell/TextSurfaces.h"
  "options/frmFonts.cpp shell/frmMain.h"
  "options/frmFonts.cpp shell/frmPaint.h"
  "options/frmSelector.cpp shell/TextSurfaces.h"
  "options/frmSelector.cpp shell/frmMain.h"
  "options/frmSelector.cpp shell/frmPaint.h"
)
declare -A known
for entry in "${known_upward[@]}"; do known[$entry]=1; done
declare -A seen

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
    if [[ -n ${known["$file $included"]+set} ]]; then
      seen["$file $included"]=1
      continue
    fi
    echo "src/$file includes $included: $to lies above $from"
    status=1
  fi
done <<<"$edges"

for entry in "${known_upward[@]}"; do
  if [[ -z ${seen[$entry]+set} ]]; then
    echo "scripts/check-layers.sh lists \"$entry\", which no longer runs up: take it off the list"
    status=1
  fi
done

# A loop of files, within a folder or across folders: tsort names it.
if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null) || [[ -n $loops ]]; then
  if [[ -n $loops ]]; then
    echo "$loops"
    status=1
  fi
fi

if (( status == 0 )); then
  echo "layers: ${layers[*]} (each includes only those before it); no include loops"
  if (( ${#known_upward[@]} > 0 )); then
    echo "still running up, waiting for their own interfaces: ${#known_upward[@]} includes of the panels"
  fi
fi
exit $status
