#!/bin/sh
# The static checks of the code, each finding an error: clang-format must
# leave every C++ file as it is, and clang-tidy (.clang-tidy) must find
# nothing in the program, its tests, benchmarks and tools.
#   scripts/lint.sh            (uses build/compile_commands.json; the
#                              naming rule of src/ is src/.clang-tidy;
#                              ATTESTATION_JOBS caps the parallel jobs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" lint
"$root/scripts/build.sh" "$root/build"
cd "$root"

files=$(git ls-files '*.cpp' '*.h')
echo "== clang-format"
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files

echo "== clang-tidy"
run-clang-tidy -p "$root/build" -quiet -j "${ATTESTATION_JOBS:-$(nproc)}" "$root/(src|tests|bench|tools)/.*\.cpp\$" >"$root/build/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$root/build/clang-tidy.log" | sort -u
    echo "clang-tidy found problems; the whole report is in build/clang-tidy.log" >&2
    exit 1
}
echo "lint: clean"
