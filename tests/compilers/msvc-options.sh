#!/bin/sh
# The warning options reach a compiler with MSVC's command line: clang-cl
# gets /W4 /permissive- /utf-8 /WX and none of GCC's, builds code of the
# program's kind clean, and refuses code with a warning.
#   msvc-options.sh <cmake> <clang-cl> <lld-link> <llvm-lib> <source root>
set -u
cmake=$1 compiler=$2 linker=$3 librarian=$4 root=$5
build=$(mktemp -d "${TMPDIR:-/tmp}/msvc-options.XXXXXX") || exit 1
trap 'rm -rf "$build"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
"$cmake" -S "$root/tests/compilers/msvc-options" -B "$build" -G Ninja -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_LINKER="$linker" -DCMAKE_AR="$librarian" -DCMAKE_MT=/bin/true \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DATTESTATION_SOURCE_DIR="$root" >"$build/configure.log" 2>&1 ||
    fail "configuring with $compiler: $(tail -n 5 "$build/configure.log")"
commands=$("$cmake" --build "$build" --target warningfree -- -t commands warningfree) || fail "no build commands"
for option in /W4 /permissive- /utf-8 /WX; do
    printf '%s\n' "$commands" | grep -q -- " $option " || fail "$option does not reach $compiler: $commands"
done
for option in -Wall -Wextra -Werror; do
    printf '%s\n' "$commands" | grep -q -- " $option " && fail "GCC's $option reaches $compiler: $commands"
done
"$cmake" --build "$build" --target warningfree >"$build/clean.log" 2>&1 || fail "clean code: $(cat "$build/clean.log")"
if "$cmake" --build "$build" --target warned >"$build/warned.log" 2>&1; then
    fail "code with an unused variable was built"
fi
grep -q "unused variable" "$build/warned.log" || fail "the refusal was not the warning: $(cat "$build/warned.log")"
echo "clang-cl: /W4 /permissive- /utf-8 /WX, clean code built, a warning refused"
