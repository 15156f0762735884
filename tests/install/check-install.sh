#!/bin/sh
# One step of the installation checks (tests/install/CMakeLists.txt names
# them and sets the environment: CMAKE_COMMAND, CPACK_COMMAND, BUILD_DIR,
# SOURCE_DIR, WORK_DIR, APP_ID, PROGRAM_VERSION).
#   check-install.sh tree|desktop-entry|metainfo|package|contents|lintian|
#                    hardening|reproducible|starts
set -eu
step=$1
tree=$WORK_DIR/tree
package_dir=$WORK_DIR/package
unpacked=$WORK_DIR/unpacked
desktop_entry=usr/share/applications/$APP_ID.desktop
metainfo=usr/share/metainfo/$APP_ID.metainfo.xml

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The value of a key of the desktop entry's main group.
entry_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# What the install rules promise, relative to the root.
promised_files() {
    echo usr/bin/attestation
    echo "usr/$MODULE_DIR/attestation-localchannel.so"
    echo "$desktop_entry"
    echo "$metainfo"
    for size in 16 22 24 32 48 64 128 256 512; do
        echo "usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"
    done
    echo usr/share/man/man1/attestation.1.gz
    echo usr/share/doc/attestation/copyright
    echo usr/share/doc/attestation/changelog.gz
}

# Every file (not folder) under a root, relative to it, sorted.
files_under() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | sort
}

the_package() {
    set -- "$package_dir"/attestation_"$PROGRAM_VERSION"_*.deb
    [ -f "$1" ] || fail "no package in $package_dir"
    echo "$1"
}

case "$step" in
tree)
    rm -rf "$tree"
    DESTDIR=$tree "$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix /usr >/dev/null
    ;;
desktop-entry)
    desktop-file-validate "$tree/$desktop_entry" || fail "desktop-file-validate rejects $desktop_entry"
    icon=$(entry_value "$tree/$desktop_entry" Icon)
    [ "$icon" = "$APP_ID" ] || fail "Icon=$icon, not the application id"
    [ -f "$tree/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no installed icon $icon"
    program=$(entry_value "$tree/$desktop_entry" Exec)
    [ -x "$tree/usr/bin/$program" ] || fail "Exec=$program is not an installed program"
    [ "$(entry_value "$tree/$desktop_entry" 'Name\[ru\]')" = "Аттестация педагогических работников" ] ||
        fail "Name[ru] is not the program's title"
    ;;
metainfo)
    appstreamcli validate --no-net --explain "$tree/$metainfo" || fail "appstreamcli rejects $metainfo"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$tree/$metainfo" ||
        fail "the metadata does not launch $APP_ID.desktop"
    grep -q "<release version=\"$PROGRAM_VERSION\"" "$tree/$metainfo" ||
        fail "no release $PROGRAM_VERSION in the metadata"
    # Every screenshot listed is one that scripts/screenshots.sh keeps in docs/.
    shots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$tree/$metainfo")
    [ -n "$shots" ] || fail "the metadata lists no screenshots"
    for shot in $shots; do
        [ -f "$SOURCE_DIR/docs/$shot" ] || fail "screenshot $shot is not in docs/"
    done
    ;;
package)
    # Built as the technician gets it: scripts/package.sh, in a folder of
    # its own.
    rm -rf "$package_dir" "$unpacked" "$WORK_DIR/package-build"
    "$SOURCE_DIR/scripts/package.sh" "$package_dir" "$WORK_DIR/package-build" >/dev/null
    deb=$(the_package)
    dpkg-deb -x "$deb" "$unpacked"
    ;;
contents)
    deb=$(the_package)
    promised=$(promised_files | sort)
    packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
    installed=$(files_under "$tree")
    [ "$packaged" = "$installed" ] || {
        printf 'package:\n%s\ninstall tree:\n%s\n' "$packaged" "$installed" >&2
        fail "the package does not hold the files the install rules put in place"
    }
    [ "$packaged" = "$promised" ] || {
        printf 'package:\n%s\npromised:\n%s\n' "$packaged" "$promised" >&2
        fail "the package does not hold the promised files"
    }
    [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the package is not in section education"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in fonts-liberation2 fonts-dejavu-core qt6-translations-l10n libqt6widgets6; do
        echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
    done
    ;;
lintian)
    deb=$(the_package)
    lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors on $deb"
    if lintian -I "$deb" 2>/dev/null | grep hardening; then
        fail "lintian finds the program not hardened"
    fi
    ;;
hardening)
    program=$unpacked/usr/bin/attestation
    flags=$(readelf -dW "$program")
    echo "$flags" | grep -q 'FLAGS.*BIND_NOW' || fail "the program is not linked with -z now"
    echo "$flags" | grep -q 'FLAGS_1.*PIE' || fail "the program is not position-independent"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "the program is not linked with -z relro"
    readelf -W --dyn-syms "$program" | grep -q __stack_chk_fail || fail "the program has no stack protector"
    # Fortify shows in the binary only where a checked call is made; every
    # compilation had it, as dpkg-buildflags says.
    commands=$WORK_DIR/package-build/compile_commands.json
    [ -f "$commands" ] || fail "no $commands"
    total=$(grep -c '"command"' "$commands")
    [ "$total" -gt 0 ] || fail "no compilations in $commands"
    for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -ffile-prefix-map=; do
        [ "$(grep '"command"' "$commands" | grep -c -- "$flag")" -eq "$total" ] ||
            fail "not every compilation has $flag"
    done
    if readelf -SW "$program" | grep -q '\.debug_info'; then
        fail "the program's debug symbols are in the package"
    fi
    build_id=$(readelf -nW "$program" | sed -n 's/.*Build ID: //p')
    [ -n "$build_id" ] || fail "the program has no build id"
    set -- "$package_dir"/attestation-dbgsym_"$PROGRAM_VERSION"_*.ddeb
    [ -f "$1" ] || fail "no debug symbol package in $package_dir"
    symbols=./usr/lib/debug/.build-id/$(echo "$build_id" | cut -c1-2)/$(echo "$build_id" | cut -c3-).debug
    dpkg-deb -c "$1" | grep -q " $symbols\$" || fail "the debug package lacks $symbols"
    ;;
reproducible)
    # A second build, in another folder at another time, gives the same bytes.
    again=$WORK_DIR/package-again
    rm -rf "$again" "$WORK_DIR/package-build-again"
    "$SOURCE_DIR/scripts/package.sh" "$again" "$WORK_DIR/package-build-again" >/dev/null
    for first in "$package_dir"/*.deb "$package_dir"/*.ddeb; do
        cmp "$first" "$again/$(basename "$first")" || fail "$(basename "$first") differs between two builds"
    done
    ;;
starts)
    program=$unpacked/usr/bin/attestation
    [ -x "$program" ] || fail "no program in the unpacked package"
    wm_class=$(entry_value "$unpacked/$desktop_entry" StartupWMClass)
    [ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
    # An X server of its own, so that the window class the desktop groups
    # windows by is the one the program really sets.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" \
        "$SOURCE_DIR/tests/install/first-window.sh" "$program" "$wm_class"
    ;;
*)
    fail "unknown step $step"
    ;;
esac
