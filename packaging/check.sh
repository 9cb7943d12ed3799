#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack` make of a build folder: the desktop
# entry and the AppStream metainfo pass their validators, the icon PNGs are the
# renderings of the SVG, a document is recognised by its content through the
# shared-mime-info database, the versions agree, and the Debian package holds
# every file, is built with the distribution's hardening flags and passes
# lintian without warnings.
#   usage: packaging/check.sh [BUILD_DIR]     (default: build)
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
id=org.sumquill.zym
mime_type=application/x-zym

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "packaging check failed: $*" >&2
  exit 1
}

# Everything is installed under a temporary root, as a package would put it.
root=$work/root
share=$root/usr/share
cmake --install "$build" --prefix "$root/usr" >/dev/null

echo "== desktop entry and metainfo"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# The tree check also finds the desktop entry the metainfo launches and its icon.
appstreamcli validate-tree --no-net "$root"

echo "== icons"
# The committed PNGs must be what the drawing renders to now, and installed
# under their sizes.
bash "$top/packaging/icons/render.sh" "$work"
for rendered in "$work"/zym-*.png; do
  size=${rendered##*/zym-}
  size=${size%.png}
  cmp -s "$rendered" "$top/packaging/icons/zym-$size.png" ||
    fail "packaging/icons/zym-$size.png is stale: run packaging/icons/render.sh"
  cmp -s "$rendered" "$share/icons/hicolor/${size}x${size}/apps/$id.png" ||
    fail "the ${size}x${size} icon is not installed"
done

echo "== document type"
# `cmake --install` has run update-mime-database on the prefix.
[ -f "$share/mime/mime.cache" ] || fail "the install did not update the MIME database"
grep -q '<comment>Sumquill document</comment>' "$share/mime/$mime_type.xml" ||
  fail "the document type has no comment \"Sumquill document\""

# A document as zym saves it (three equations, through its own writer), and
# the same file renamed without its extension.
"$build/packaging/zym_sample_document" "$work/document.zym" >/dev/null
cp "$work/document.zym" "$work/document"
# Three bytes of the magic without its zero byte are not a document.
printf 'zymX\x00\x00\x00\x02' >"$work/not-a-document"

# Both readers of the database: xdg-mime (through File::MimeInfo) and GIO.
check_type() {  # check_type FILE EXPECTED
  local by_xdg by_gio
  by_xdg=$(XDG_DATA_DIRS="$share:/usr/share" xdg-mime query filetype "$1")
  by_gio=$(XDG_DATA_DIRS="$share:/usr/share" gio info -a standard::content-type "$1" |
           sed -n 's/^ *standard::content-type: //p')
  [ "$by_xdg" = "$2" ] || fail "xdg-mime sees ${1##*/} as $by_xdg, not $2"
  [ "$by_gio" = "$2" ] || fail "gio sees ${1##*/} as $by_gio, not $2"
  echo "${1##*/}: $by_xdg"
}
check_type "$work/document.zym" "$mime_type"
check_type "$work/document" "$mime_type"
check_type "$work/not-a-document" application/octet-stream

echo "== Debian package"
(cd "$build" && cpack -B "$work/deb" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/deb/zym_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack wrote no single zym_*.deb"
deb=${debs[0]}
echo "${deb##*/}"
dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/contents"
for path in ./usr/bin/zym \
            ./usr/bin/zymc \
            ./usr/libexec/zym/zymc-core \
            ./usr/libexec/zym/zymc-draw \
            ./usr/share/man/man1/zymc.1.gz \
            ./usr/share/bash-completion/completions/zymc \
            ./usr/share/applications/$id.desktop \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg \
            ./usr/share/icons/hicolor/48x48/apps/$id.png \
            ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/mime/packages/$id.xml \
            ./usr/share/man/man1/zym.1.gz \
            ./usr/share/doc/zym/copyright; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
# The desktop caches belong to their own packages and are rebuilt by triggers.
if grep -E 'mime\.cache|mimeinfo\.cache|icon-theme\.cache|/mime/application/' "$work/contents"; then
  fail "the package holds desktop cache files"
fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries come from dpkg-shlibdeps, the platform plugins are named.
for package in libqt6widgets6 libstdc++6 libedit2 qt6-qpa-plugins; do
  [[ ", $depends" == *", $package"* ]] || fail "the package does not depend on $package"
done
lintian --allow-root --fail-on warning "$deb"
# Hardened as the distribution builds: read-only relocations bound at start,
# the stack protector and fortified functions.
dpkg-deb -x "$deb" "$work/unpacked"
for program in zym zymc; do
  binary=$work/unpacked/usr/bin/$program
  # Read whole before grep, which would end the pipe early.
  headers=$(readelf -l -d "$binary")
  symbols=$(readelf -W --dyn-syms "$binary")
  grep -q GNU_RELRO <<<"$headers" || fail "$program has no read-only relocations"
  grep -q BIND_NOW <<<"$headers" || fail "$program is not bound at start (-z now)"
  grep -q __stack_chk_fail <<<"$symbols" || fail "$program has no stack protector"
  grep -q '_chk@' <<<"$symbols" || fail "$program calls no fortified functions"
done
grep -q 'License: GPL-3.0-or-later' "$work/unpacked/usr/share/doc/zym/copyright" || fail "the copyright file names no licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo names no project licence"

echo "== versions"
# The package version in Debian's spelling (1.2~b1 for 1.2b1) is the
# program's, and so are the metainfo's latest release and the manual page's.
program_version=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zym" -v | sed -n 's/^zym version //p')
package_version=$(dpkg-deb -f "$deb" Version | tr -d '~')
metainfo_version=$(grep -o -m1 '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | cut -d'"' -f2)
manual_version=$(zcat "$share/man/man1/zym.1.gz" | sed -n 's/^\.TH .*"zym \([^"]*\)".*/\1/p')
for version in "$package_version" "$metainfo_version" "$manual_version"; do
  [ "$version" = "$program_version" ] ||
    fail "versions differ: program $program_version, package $package_version," \
         "metainfo $metainfo_version, manual page $manual_version"
done
# zymc is the same release, and runs with no display at all.
zymc_version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/zymc" -v | sed -n 's/^zymc version //p')
zymc_manual_version=$(zcat "$share/man/man1/zymc.1.gz" | sed -n 's/^\.TH .*"zymc \([^"]*\)".*/\1/p')
for version in "$zymc_version" "$zymc_manual_version"; do
  [ "$version" = "$program_version" ] ||
    fail "versions differ: zym $program_version, zymc $zymc_version, zymc manual page $zymc_manual_version"
done
# The installed zymc finds its drawing program: a plot is drawn without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/zymc" plot x --out "$work/plot.png" >/dev/null ||
  fail "the installed zymc could not plot"
[ "$(head -c 4 "$work/plot.png" | tail -c 3)" = PNG ] || fail "the installed zymc wrote no PNG"
echo "zym $program_version"
echo "packaging check passed"
