#!/usr/bin/env bash
# Brings every translations/paint-morvane_XX.ts up to date with the texts the
# program's sources in src/ show to people: a new text joins each file
# unfinished, for its translator. Texts the program no longer has are dropped
# (-no-obsolete), so a file lists exactly what the program says; a text whose
# wording changes is a new text and needs translating again (the old
# translation is still in the file's history).
#
#   scripts/update-translations.sh        update every .ts
#   scripts/update-translations.sh fr     also start translations/paint-morvane_fr.ts
#
# The files carry no line numbers, so an edit elsewhere in a source file
# leaves them alone. Needs lupdate (Debian: qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || true)
[[ -n $lupdate ]] || lupdate=/usr/lib/qt6/bin/lupdate
[[ -x $lupdate ]] || { echo "lupdate is missing: install qt6-l10n-tools" >&2; exit 1; }

files=(translations/paint-morvane_*.ts)
[[ -e ${files[0]} ]] || files=()
for code in "$@"; do
  [[ $code =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $code" >&2; exit 1; }
  files+=("translations/paint-morvane_$code.ts")
done
((${#files[@]})) || { echo "no translations/*.ts and no language code given" >&2; exit 1; }
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h src -ts "${files[@]}"
