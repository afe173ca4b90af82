#!/usr/bin/env bash
# Developer entry point: installs what is missing, builds and runs.
#   ./dev.sh gallery [args]  build and start the gallery (out/gallery.png when no display is named)
#   ./dev.sh test            build and run the test suite
#   ./dev.sh asan            build with AddressSanitizer + UndefinedBehaviorSanitizer and run it
#   ./dev.sh bench           build and run the benchmarks
#   ./dev.sh fuzz [SECONDS]  build the fuzz targets with clang and run each for SECONDS (60);
#                            FUZZ_JOBS=N runs N of them at once (1 to 4, default 1)
#   ./dev.sh golden [PAGE]   write the golden screenshots (tests/golden) anew, or one page's
#   ./dev.sh deps            install the Debian packages the build, tests and gallery need
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config git
  libpng-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev libsdl2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpixman-1-dev
  fonts-wine fonts-dejavu-core xvfb xdotool x11-apps clang libclang-rt-14-dev)

# What building and running the gallery needs, and nothing of the tests, benchmarks or fuzzing.
GALLERY_PACKAGES=(build-essential cmake ninja-build pkg-config
  libpng-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev libsdl2-dev
  fonts-wine fonts-dejavu-core)

JOBS=${JOBS:-$(nproc)}

deps() {  # deps [PACKAGE...]: installs those missing of the packages named, or of PACKAGES
  local wanted=("$@") missing=()
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() {  # configure DIR [cmake args]
  # Line tables only (-g1): stack traces and sanitizer reports keep their files and lines, and
  # the tree builds in two thirds of the time; configure a build of your own for full debug info.
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "$@" >/dev/null
}

run_tests() {  # run_tests DIR
  ctest --test-dir "$1" -j "$JOBS" --output-on-failure --timeout 600
}

case "${1:-}" in
  deps) deps ;;
  test)
    deps
    configure build -DMORVANE_TESTS=ON
    cmake --build build -j "$JOBS"
    run_tests build ;;
  asan)
    deps
    configure build-asan -DMORVANE_SANITIZE=ON
    cmake --build build-asan -j "$JOBS"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan ;;
  bench)
    deps
    configure build-bench -DCMAKE_BUILD_TYPE=Release -DMORVANE_BENCH=ON -DMORVANE_TESTS=OFF
    cmake --build build-bench -j "$JOBS"
    for b in build-bench/bench/bench_*; do [ -x "$b" ] && "$b"; done ;;
  fuzz)
    # FUZZ_JOBS targets at once (1: one after the other; at most 4 on a shared machine).
    deps
    seconds=${2:-60}
    fuzz_jobs=${FUZZ_JOBS:-1}
    [ "$fuzz_jobs" -ge 1 ] && [ "$fuzz_jobs" -le 4 ] || { echo "FUZZ_JOBS is 1 to 4"; exit 2; }
    CC=clang CXX=clang++ configure build-fuzz -DMORVANE_FUZZ=ON -DMORVANE_TESTS=OFF
    cmake --build build-fuzz -j "$JOBS"
    fuzz_one() {  # fuzz_one TARGET: runs it, prints its counts; fails when it found a fault
      local f=$1 name kind rc=0 seeds=() opts=()
      name=${f##*/fuzz_}; kind=${name%%_*}  # fuzz_form_reader uses corpus/form, form.dict
      [ -d "fuzz/corpus/$kind" ] && seeds=("fuzz/corpus/$kind")
      [ -f "fuzz/$kind.dict" ] && opts=("-dict=fuzz/$kind.dict")
      # Every input of the user script runs the GUI loop and lights tens of thousands of
      # coverage features; the entropic schedule updates its rare-feature counts for each of
      # them on every run (two fifths of the time at the default). The plain schedule still
      # keeps every input that reaches new coverage, at twice the inputs a second.
      [ "$name" = input ] && opts+=(-entropic=0)
      mkdir -p "out/fuzz/$name"  # new inputs; the committed seeds stay as they are
      "$f" "${opts[@]}" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="out/fuzz/$name-" "out/fuzz/$name" "${seeds[@]}" \
        >"out/fuzz/$name.log" 2>&1 || rc=$?
      # One write, so that targets running at once do not interleave their lines.
      local report
      report=$(echo "== fuzz_$name for ${seconds}s"
        grep -E "^stat::number_of_executed_units|ERROR|SUMMARY" "out/fuzz/$name.log" || true
        [ "$rc" -eq 0 ] || echo "fuzz_$name found a fault: out/fuzz/$name.log")
      echo "$report"
      [ "$rc" -eq 0 ]
    }
    failed=0 running=0
    for f in build-fuzz/fuzz/fuzz_*; do
      [ -x "$f" ] || continue
      if [ "$fuzz_jobs" -eq 1 ]; then
        fuzz_one "$f" || exit 1
        continue
      fi
      fuzz_one "$f" &
      running=$((running + 1))
      if [ "$running" -ge "$fuzz_jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
      fi
    done
    while [ "$running" -gt 0 ]; do
      wait -n || failed=1
      running=$((running - 1))
    done
    exit "$failed" ;;
  golden)
    deps
    configure build
    cmake --build build -j "$JOBS" --target morvane-gallery golden_picture
    cmake -DMODE=refresh -DGALLERY=build/apps/gallery/morvane-gallery \
      -DPICTURE=build/tests/golden/golden_picture -DGOLDEN_DIR=tests/golden \
      -DOUT=build/tests/golden/refresh -DPAGE="${2:-}" -P tests/golden/Golden.cmake
    echo "look at the pictures (git diff --stat tests/golden) before committing them" ;;
  gallery)
    shift
    deps "${GALLERY_PACKAGES[@]}"
    # The test suite is configured only where its packages are there already.
    tests=OFF
    dpkg-query -W -f='${Status}' libgmock-dev 2>/dev/null | grep -q "install ok installed" && tests=ON
    configure build -DMORVANE_TESTS=$tests
    cmake --build build -j "$JOBS" --target morvane-gallery
    [ $# -gt 0 ] && exec build/apps/gallery/morvane-gallery "$@"
    # The gallery decides: a window on a named display, out/gallery.png when none is named.
    mkdir -p out
    cd out && exec ../build/apps/gallery/morvane-gallery ;;
  *)
    sed -n '2,11p' "$0"; exit 2 ;;
esac
