#!/usr/bin/env bash
# Sets up a Debian 12 machine for Sumquill and then builds and starts zym
# ("run"), runs the whole test suite ("test") or runs the benchmarks ("bench").
# Safe to run again: it installs only what is missing and rebuilds incrementally.
set -euo pipefail

mode=${1:-run}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev googletest clang libclang-rt-14-dev)
[ "$mode" = bench ] && packages+=(libbenchmark-dev libmuparser-dev valgrind bc)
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

configure() {  # configure DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

case "$mode" in
  run)
    configure build
    cmake --build build -j "$jobs"
    exec ./build/app/zym "${@:2}"
    ;;
  test)
    configure build
    cmake --build build -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/zym-runtime-$(id -u)"
    (cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
    bash packaging/check.sh build
    # The engine again under AddressSanitizer and UndefinedBehaviorSanitizer,
    # leaks included: any report fails the run.
    configure build-asan -DZYM_ENGINE_ONLY=ON -DZYM_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build-asan -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 900)
    bash scripts/fuzz.sh check
    ;;
  bench)
    configure build-bench -DZYM_BENCH=ON -DCMAKE_BUILD_TYPE=Release
    cmake --build build-bench -j "$jobs" --target zym_bench eval_count
    ./build-bench/bench/zym_bench "${@:2}"
    echo
    echo "Instructions per evaluation (callgrind):"
    bench/callgrind_ratio.sh build-bench/bench/eval_count
    ;;
  *)
    echo "usage: scripts/setup.sh [run|test|bench]" >&2
    exit 2
    ;;
esac
