#!/usr/bin/env bash
# Sets up a Debian 12 machine for Sumquill and then builds and starts zym
# ("run"), runs the whole test suite ("test") or runs the benchmarks ("bench").
# Safe to run again: it installs only what is missing and rebuilds incrementally.
set -euo pipefail

mode=${1:-run}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)

# qt6-tools-dev gives CMake qt_add_translations, qt6-l10n-tools lupdate and
# lrelease, qt6-translations-l10n Qt's own German buttons (Speichern, ...).
# lld links the test programs quickly.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core poppler-utils
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libgtest-dev libgmock-dev googletest clang libclang-rt-14-dev lld libedit-dev)
[ "$mode" = bench ] && packages+=(libbenchmark-dev libmuparser-dev libmrpt-expr-dev libginac-dev valgrind bc)
# The packaging check: validators, the MIME database with two readers, the
# icon renderer, dpkg-shlibdeps for cpack, lintian.
[ "$mode" = test ] && packages+=(desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
                                 libglib2.0-bin librsvg2-bin dpkg-dev lintian)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Every build configuration is written once, in CMakePresets.json.
build() {  # build PRESET
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

case "$mode" in
  run)
    build default
    exec ./build/app/zym "${@:2}"
    ;;
  test)
    build default
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/zym-runtime-$(id -u)"
    ctest --preset default -j "$jobs"
    bash packaging/check.sh build
    # The engine and the document reader again under AddressSanitizer and UndefinedBehaviorSanitizer,
    # leaks included: any report fails the run.
    build asan
    ctest --preset asan -j "$jobs"
    bash scripts/fuzz.sh check
    ;;
  bench)
    build bench
    ./build-bench/bench/zym_bench "${@:2}"
    echo
    echo "Repeated derivatives with Simplify, beside GiNaC:"
    ./build-bench/bench/derivative_bench
    echo
    echo "Evaluation through definitions, beside the same equations typed out:"
    ./build-bench/bench/definitions_bench
    echo
    echo "zymc start-up (one process per iteration):"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./build-bench/bench/zymc_startup
    echo
    echo "Saving and opening documents:"
    ./build-bench/bench/document_bench
    echo
    echo "The recovery copy of a 10^5-equation document (time on the window's thread):"
    ./build-bench/bench/recovery_bench
    echo
    echo "zym -f with a 10^6-equation document, to the list painted:"
    ./build-bench/bench/window_open_bench
    echo
    echo "Instructions per evaluation (callgrind):"
    bench/callgrind_ratio.sh build-bench/bench/eval_count
    echo
    echo "Instructions per step of a repeated derivative with Simplify (callgrind):"
    bench/derivative_count.sh build-bench/bench/derivative_count
    ;;
  *)
    echo "usage: scripts/setup.sh [run|test|bench]" >&2
    exit 2
    ;;
esac
