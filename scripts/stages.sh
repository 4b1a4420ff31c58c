# What the scripts share: the packages to install, configure and build, and the stages of
# scripts/test (a stage runner, the sanitized suite, the fuzzers). Sourced, not run; expects ROOT
# to be set.

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libpulse-dev
    pulseaudio pulseaudio-utils
    xvfb xauth xdotool wmctrl openbox x11-utils libxcb1-dev libxcb-shm0-dev
    at-spi2-core python3-pyatspi dbus-x11
    fonts-wine fonts-dejavu-core
    libbenchmark-dev libfftw3-dev
    clang libclang-rt-14-dev
    qt6-svg-dev gzip desktop-file-utils appstream shared-mime-info libxml2-utils man-db
    librsvg2-bin dpkg-dev lintian file
)
# Export: Qt SVG writes the SVG; poppler renders the PDF in the export tests.
PACKAGES+=(qt6-svg-dev poppler-utils)
# The formula's LaTeX is compiled by pdflatex in the tests.
PACKAGES+=(texlive-latex-base)
# Translations: lupdate/lrelease build the catalogues, and Qt's own catalogues translate its
# standard dialogs and buttons.
PACKAGES+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "need root or sudo to install ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]: CI builds with warnings as errors; elsewhere the folder keeps
# what it was configured with, so switching between scripts/run and CI=true does not rebuild.
configure() {
    local dir="$1"
    shift
    local options=(-DCMAKE_BUILD_TYPE=Release)
    [ "${CI:-}" = "true" ] && options+=(-DFS_WERROR=ON)
    cmake -S "$ROOT" -B "$ROOT/$dir" "${options[@]}" "$@" >/dev/null
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    configure "$@"
    cmake --build "$ROOT/$1" --parallel "$(nproc)"
}

# ---- Sanitized suite and fuzzing (used by scripts/test) ----

# run_stage NAME SKIP_VARIABLE COMMAND...: runs and times one stage. SKIP_VARIABLE=1 skips it
# locally; CI (CI=true) runs every stage whatever it says.
run_stage() {
    local name="$1" skip="$2"
    shift 2
    if [ "${!skip:-0}" = "1" ]; then
        if [ "${CI:-}" = "true" ]; then
            echo "== $name: $skip=1 is ignored in CI"
        else
            echo "== $name: skipped ($skip=1)"
            return 0
        fi
    fi
    local start=$SECONDS
    echo "== $name"
    "$@"
    echo "== $name: passed in $((SECONDS - start)) s"
}

# The whole suite built by g++ with AddressSanitizer and UndefinedBehaviorSanitizer; every
# test but the end-to-end ones runs with leak checks on and stops at the first report.
# run_sanitized_tests [DIR] (default build-asan)
run_sanitized_tests() {
    local dir="${1:-build-asan}"
    configure_and_build "$dir" -DCMAKE_CXX_COMPILER=g++ -DFS_SANITIZE=ON -DFS_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    (
        cd "$ROOT/$dir"
        export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --label-exclude e2e
    )
}

# run_fuzzer TARGET SUFFIX SECONDS [libFuzzer options...] -- [seed folders...]: one libFuzzer
# target, built by clang in build-fuzz, run for SECONDS. Its corpus grows in
# build-fuzz/corpusSUFFIX from run to run, starting from the seed folders; findings land in
# build-fuzz/artifactsSUFFIX, the log in build-fuzz/fuzzSUFFIX.log. On a finding, the log from
# the first report on (the decoded input, the difference, the stack).
run_fuzzer() {
    local target="$1" suffix="$2" seconds="$3"
    shift 3
    local options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    local dir="$ROOT/build-fuzz"
    cmake -S "$ROOT/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --target "$target"
    mkdir -p "$dir/corpus$suffix" "$dir/artifacts$suffix"
    local log="$dir/fuzz$suffix.log"
    # The corpus folder first: libFuzzer writes what it finds into the first one.
    if ! "$dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/artifacts$suffix/" "${options[@]}" \
        "$dir/corpus$suffix" "$@" >"$log" 2>&1; then
        sed -n '/component and model differ\|setup reader fault\|ERROR: \|runtime error: /,$p' "$log" \
            | head -n 400
        echo "$target failed: full log in $log, input in $dir/artifacts$suffix/" >&2
        return 1
    fi
    grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
}

# TFastFourier against its model for FS_FUZZ_SECONDS (60); inputs kept in fuzz/regressions run
# first, every time.
run_fourier_fuzzer() {
    local seeds=()
    [ -d "$ROOT/fuzz/regressions" ] && seeds+=("$ROOT/fuzz/regressions")
    run_fuzzer fuzz_fourier "" "${FS_FUZZ_SECONDS:-60}" -- "${seeds[@]}"
}

# The setup reader for FS_SETUP_FUZZ_SECONDS (30), from the seed files in fuzz/setup-seeds.
run_setup_fuzzer() {
    run_fuzzer fuzz_setupfile -setupfile "${FS_SETUP_FUZZ_SECONDS:-30}" -max_len=70000 \
        -dict="$ROOT/fuzz/setupfile.dict" -- "$ROOT/fuzz/setup-seeds"
}
