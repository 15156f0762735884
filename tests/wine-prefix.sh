#!/bin/sh
# Makes a fresh wine prefix from the template that scripts/windows.sh --test
# makes: Windows' own DLLs and programs (most of its 700 MB) are shared with
# the template as hard links, as nothing writes them; every other file (the
# registry, the user's folders) is the new prefix's own copy.
#   wine-prefix.sh template new-prefix
set -eu
template=$1
prefix=$2
cp -al "$template" "$prefix"
find "$prefix" -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.sys' -o -name '*.drv' \
    -o -name '*.nls' -o -name '*.ocx' -o -name '*.acm' -o -name '*.cpl' -o -name '*.tlb' \) \
    -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv "$f.own" "$f"; done' sh {} +
