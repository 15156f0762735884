#!/bin/sh
# Builds the program for 64-bit Windows from Debian's archive alone:
#   scripts/windows.sh          Qt for Windows (once), the program, the zip
#                               and the installer in build-windows/
#   scripts/windows.sh --test   also the tests, run under wine, and the
#                               installed program started on Xvfb
#   scripts/windows.sh --qt     only Qt for Windows (into the cache)
# Qt for Windows is built from Debian's own source of the Qt the Linux build
# uses, with Debian's MinGW-w64, into a cache outside the repository that is
# reused while the version and the options match:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/attestation-windows/qt-<version>-<hash>
# ATTESTATION_JOBS caps the parallel jobs (default: all cores).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${ATTESTATION_JOBS:-$(nproc)}
mode=build
case "${1:-}" in
"") ;;
--test) mode=test ;;
--qt) mode=qt ;;
*) echo "windows.sh: unknown option '$1' (--test, --qt)" >&2; exit 2 ;;
esac

"$root/scripts/setup.sh" windows

triple=x86_64-w64-mingw32
toolchain="$root/cmake/windows/mingw-w64-x86_64.cmake"
# The Qt for Windows is the very version the Linux build compiles against.
qt_deb_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${qt_deb_version%%[+-]*}
# The Linux Qt's moc, rcc and uic serve the Windows build as host tools.
host_cmake_dir=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep '/Qt6HostInfoConfig.cmake$')")")

# What Qt for Windows is built with; any change here makes a new cache entry.
# The modules are those the program and its tests link; Debian's source has
# no tablet library, so no tablet events; everything else Qt needs comes from
# its own bundled copies, never from the Linux system. (OpenGL stays: the
# Windows platform plugin of 6.4 does not build without it.)
qt_options="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_tabletevent=OFF
-DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
-DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
-DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF
-DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
-DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
-DFEATURE_separate_debug_info=OFF"
compiler_version=$($triple-g++-posix -dumpfullversion)
qt_key=$(printf '%s\n' "$qt_deb_version" "$compiler_version" "$qt_options" "$(cat "$toolchain")" |
    sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/attestation-windows
qt_cache="$cache_root/qt-$qt_version-$qt_key"
qt="$qt_cache/qt"
# Qt for Windows remembers the toolchain file it was made with (its own
# toolchain file chains to it), so that one lives beside it in the cache,
# not in a checkout that may move.
qt_toolchain="$qt_cache.toolchain.cmake"

# Runs apt-get with a private state whose sources are the machine's own
# binary sources turned into source ones: the machine's configuration stays
# untouched and no archive is named here.
private_apt() {
    apt_state="$1"
    shift
    apt-get -o Dir::State="$apt_state/state" -o Dir::Cache="$apt_state/cache" \
        -o Dir::Etc::SourceList="$apt_state/sources.list" \
        -o Dir::Etc::SourceParts="$apt_state/sources.list.d" \
        -o APT::Sandbox::User=root -qq "$@"
}

source_lines() {
    apt_state="$1"
    mkdir -p "$apt_state/state/lists/partial" "$apt_state/cache/archives/partial" \
        "$apt_state/sources.list.d"
    : >"$apt_state/sources.list"
    parts=$(apt-config shell dir Dir::Etc::SourceParts/d | sed -n "s/^dir='\(.*\)'$/\1/p")
    list=$(apt-config shell file Dir::Etc::SourceList/f | sed -n "s/^file='\(.*\)'$/\1/p")
    [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt_state/sources.list"
    for f in "$parts"/*.list; do
        [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_state/sources.list"
    done
    for f in "$parts"/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f" >"$apt_state/sources.list.d/$(basename "$f")"
    done
    return 0
}

build_qt() {
    mkdir -p "$cache_root"
    work="$qt_cache.partial"
    rm -rf "$work"
    mkdir -p "$work/src"
    cp "$toolchain" "$qt_toolchain"
    started=$(date +%s)
    echo "== Qt $qt_version for Windows: fetching Debian's qt6-base $qt_deb_version source"
    source_lines "$work/apt"
    private_apt "$work/apt" update
    (cd "$work/src" && private_apt "$work/apt" source "qt6-base=$qt_deb_version" >/dev/null)
    src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    echo "== Qt $qt_version for Windows: building with $jobs jobs (log: $qt_cache.log)"
    # shellcheck disable=SC2086
    cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        -DCMAKE_INSTALL_PREFIX="$qt_cache/qt" -DCMAKE_STAGING_PREFIX="$work/qt" \
        $qt_options
    cmake --build "$work/build" --parallel "$jobs"
    cmake --install "$work/build"
    rm -rf "$work/build" "$work/src" "$work/apt" "$qt_cache"
    mv "$work" "$qt_cache"
    echo "== Qt $qt_version for Windows: built in $(($(date +%s) - started)) s"
}

ensure_qt() {
    if [ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        return 0
    fi
    mkdir -p "$cache_root"
    # One build at a time; a second caller waits and then finds it done.
    (
        flock 9
        if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
            # Run apart, not in an `||` list, so that its first failure stops it.
            build_qt >"$qt_cache.log" 2>&1 &
            status=0
            wait $! || status=$?
            if [ "$status" -ne 0 ]; then
                tail -40 "$qt_cache.log" >&2
                echo "windows.sh: building Qt for Windows failed; see $qt_cache.log" >&2
                exit 1
            fi
        fi
    ) 9>"$cache_root/.lock"
}

ensure_qt
# Qt's Russian texts where that Qt looks for them (the tests run against it
# as it is); the very file of the Linux Qt of the same version.
mkdir -p "$qt/translations"
cmp -s /usr/share/qt6/translations/qtbase_ru.qm "$qt/translations/qtbase_ru.qm" ||
    cp /usr/share/qt6/translations/qtbase_ru.qm "$qt/translations/"
echo "== Qt for Windows: $qt"
[ "$mode" = qt ] && exit 0

build="$root/build-windows"
version=$(sed -n 's/^project(Attestation VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
with_tests=OFF
[ "$mode" = test ] && with_tests=ON

echo "== the program for Windows (build-windows/)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DATTESTATION_WERROR=ON -DATTESTATION_BUILD_BENCH=OFF \
    -DATTESTATION_BUILD_TESTS=$with_tests >/dev/null
cmake --build "$build" --parallel "$jobs"

# The DLLs a Windows file loads that are not Windows' own: Qt's and the
# MinGW runtime's, followed through their own imports.
mingw_runtime_dirs="$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
$(dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")"
find_dll() {
    for dir in "$qt/bin" $mingw_runtime_dirs; do
        [ -f "$dir/$1" ] && { echo "$dir/$1"; return 0; }
    done
    return 0
}
deploy_imports() {
    target_dir="$1"
    shift
    for file in "$@"; do
        for dll in $($triple-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
            [ -f "$target_dir/$dll" ] && continue
            found=$(find_dll "$dll")
            [ -n "$found" ] || continue
            cp "$found" "$target_dir/"
            deploy_imports "$target_dir" "$found"
        done
    done
}

# What windeployqt would put beside the program: the DLLs, the platform,
# style and image plugins, Qt's Russian texts (the file dialog's and the
# message boxes' buttons), a qt.conf that points Qt at them, and the
# licence texts of all of it.
stage="$build/stage/attestation-$version"
rm -rf "$build/stage"
mkdir -p "$stage/translations" "$stage/licenses"
# The program and the module of its one-copy guard's socket, which it loads
# from beside itself.
cp "$build/src/app/attestation.exe" "$build/src/app/attestation-localchannel.dll" "$stage/"
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll \
    imageformats/qjpeg.dll imageformats/qgif.dll; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/$plugin"
done
deploy_imports "$stage" "$stage/attestation.exe" "$stage/attestation-localchannel.dll" "$stage"/*/*.dll
$triple-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
cp "$root/LICENSE" "$stage/licenses/attestation-GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licenses/Qt.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/MinGW-w64.txt"

zip="$build/attestation-$version-windows-x64.zip"
rm -f "$zip"
(cd "$build/stage" && find "attestation-$version" -type f | LC_ALL=C sort |
    TZ=UTC zip -q -X -9 "$zip" -@)
echo "$zip"

installer="$build/attestation-$version-setup.exe"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage" -DOUTPUT="$installer" -DSIZE_KB="$size_kb" \
    "$build/windows/installer.nsi"
echo "$installer"
[ "$mode" = test ] || exit 0

# A wine prefix made once, copied afresh for every test (tests/run-wine.sh)
# and for the installer's run: HOME and TMPDIR do not move Windows' own
# folders, a prefix of its own does. Its shell folders are plain folders
# inside it, never links to the desktop of whoever runs the tests.
wine_dir="$build/wine"
template="$wine_dir/template"
if [ ! -f "$template/system.reg" ]; then
    echo "== wine prefix"
    rm -rf "$wine_dir"
    mkdir -p "$wine_dir/home"
    HOME="$wine_dir/home" WINEPREFIX="$template" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        timeout -k 10 300 wineboot -i
    WINEPREFIX="$template" timeout 60 wineserver -w
    find "$template/drive_c/users" -mindepth 2 -maxdepth 2 -type l | while read -r link; do
        rm "$link" && mkdir "$link"
    done
fi
# Qt's offscreen platform on Windows reads its fonts from one folder: the
# faces the program substitutes for its design's, as on Linux.
mkdir -p "$wine_dir/fonts"
for font in /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf; do
    ln -sf "$font" "$wine_dir/fonts/"
done

echo "== the tests under wine"
# A test that fails is run once more (its first failure stays in the log):
# wine is slower, and the time bounds of the hostile-file cases are met only
# just on a loaded machine (docs/windows.md).
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 600 --repeat until-pass:2)

"$root/scripts/windows-start.sh" "$installer"
