#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a Linux
# desktop needs of it: the launcher entry and the metadata pass their
# validators, the desktop's caches know them, the icons and default swatches
# are in place, --help and --version answer, and the installed program, run
# by an ordinary user from a read-only tree, writes nothing beside itself
# and keeps its swatches in the user's config folder, made from the
# installed default.
set -euo pipefail
build_dir=$1
app_id=io.github.paintmorvane.PaintMorvane

work=$(mktemp -d)
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for f in bin/paint-morvane \
  share/applications/$app_id.desktop \
  share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg \
  share/paint-morvane/Default.swt \
  share/paint-morvane/translations/paint-morvane_en.qm; do
  [[ -f $prefix/$f ]] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f $icon ]] || fail "no ${size}x${size} icon"
  # The PNG header holds the width and height at bytes 16 to 23.
  [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == $(printf '%08x%08x' "$size" "$size") ]] ||
    fail "the ${size}x${size} icon has another size"
done

# The scalable icon is drawn alike by every renderer: plain shapes in flat
# colours, no mask, clip path, filter or gradient that some draw wrongly.
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
for element in $(grep -o '<[A-Za-z][A-Za-z0-9]*' "$svg" | tr -d '<' | sort -u); do
  [[ $element =~ ^(svg|g|path|circle|ellipse|line|rect|polygon)$ ]] ||
    fail "the scalable icon has a <$element> element"
done
! grep -Eq '(mask|clip-path|filter)=|url\(' "$svg" || fail "the scalable icon refers to a mask, clip or paint"

# Installed for use, the desktop's caches name the program for its picture
# types and know its icon; staged for a package (DESTDIR), the tree is left
# as installed, for the package's own scripts.
if command -v update-desktop-database >/dev/null; then
  grep -q "^image/png=.*$app_id.desktop" "$prefix/share/applications/mimeinfo.cache" ||
    fail "the MIME cache of the launcher entries does not name the program"
fi
if command -v gtk-update-icon-cache >/dev/null; then
  [[ -s $prefix/share/icons/hicolor/icon-theme.cache ]] || fail "no icon cache"
fi
staged=$work/staged
DESTDIR=$staged cmake --install "$build_dir" --prefix "$prefix" >/dev/null
[[ -f $staged$prefix/bin/paint-morvane ]] || fail "nothing installed under DESTDIR"
for cache in share/applications/mimeinfo.cache share/icons/hicolor/icon-theme.cache; do
  [[ ! -e $staged$prefix/$cache ]] || fail "$cache was made in a tree staged under DESTDIR"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "launcher entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "AppStream metadata"
grep -qx 'Exec=paint-morvane %F' "$prefix/share/applications/$app_id.desktop" || fail "Exec line"

"$prefix/bin/paint-morvane" --help | grep -q 'Usage: paint-morvane' || fail "--help"
"$prefix/bin/paint-morvane" --version | grep -qx 'Paint Morvane [0-9.]*' || fail "--version"
status=0
QT_QPA_PLATFORM=offscreen "$prefix/bin/paint-morvane" --bogus 2>/dev/null || status=$?
[[ $status == 2 ]] || fail "an unknown option gives $status, not 2"

# The installed tree is read-only, as a system-wide install is for a user.
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)

config=$work/config
mkdir -p "$config"
as_user=()
if [[ $(id -u) == 0 ]]; then
  # Root may write anywhere; the check runs as an ordinary user.
  chown nobody "$config"
  chmod 0755 "$work"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
user_swatches=$config/paint-morvane/swatches/Default.swt
env -u XDG_DATA_DIRS XDG_CONFIG_HOME="$config" HOME="$config" TMPDIR="$config" \
  QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$prefix/bin/paint-morvane" &
program=$!
for _ in $(seq 200); do
  [[ -s $user_swatches ]] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

[[ -f $user_swatches ]] || fail "no swatch file in the user's config folder"
cmp -s "$user_swatches" "$prefix/share/paint-morvane/Default.swt" ||
  fail "the user's swatch file is not the installed default"
[[ $(stat -c %A "$user_swatches") == -rw* ]] || fail "the user's swatch file is read-only"
after=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
[[ $before == "$after" ]] || fail "the program wrote into its installed tree"
echo "install checks passed"
