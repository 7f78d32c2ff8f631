# Shared by scripts/sanitize and scripts/fuzz (sourced): the tools they need, the runtime
# options of the sanitizers and the configuration of the sanitizer build folder.

san_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
san_build="${PITCHWERK_SAN_BUILD:-$san_root/build-san}"
san_jobs="${PWK_JOBS:-$("$san_root/scripts/jobs")}"

# Missing tools end the run with an error: CI must never skip these checks silently.
san_tools_pruefen() {
  local fehlt=()
  command -v clang++ >/dev/null 2>&1 || fehlt+=(clang)
  dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" || fehlt+=(libclang-rt-14-dev)
  if ((${#fehlt[@]})); then
    echo "error: missing ${fehlt[*]}; install them (scripts/pwk build does) and run again." >&2
    exit 1
  fi
}

# Every undefined behaviour and every memory fault is fatal; leaks inside system libraries
# are suppressed. Set for the build as well: test discovery runs the test binaries.
# intercept_tls_get_addr=0: this system's C library hands the sanitizer a thread's dynamic
# TLS blocks with bogus bounds once an image plugin with TLS is loaded (the JPEG reader), and
# the leak check then crashes at exit while scanning them ("Tracer caught signal 11").
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$san_root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

san_konfigurieren() {
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$san_root" -B "$san_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -fno-omit-frame-pointer" \
    -DPWK_BENCH=OFF -DPWK_FUZZ=ON >/dev/null
}
