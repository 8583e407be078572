#!/usr/bin/env bash
# Checks an installed tree of the game and starts it through its launcher.
# Usage: check_install.sh PREFIX PIX_SOURCE PKGDIR BINDIR DATADIR MANDIR VERSION APPSTREAM_ID LICENSE
#   PREFIX      the install prefix (or a .deb's usr/, unpacked)
#   PIX_SOURCE  the pix/ folder the build painted: every file of it must be
#               installed, and every tandora<N>.png in it as an N x N theme icon
#   PKGDIR, BINDIR, DATADIR, MANDIR  install folders relative to PREFIX
#   VERSION     the project's version, which every document and the game name
#   APPSTREAM_ID  the AppStream component id
#   LICENSE     the source's LICENSE, whose text the copyright file must carry
# Prints one line per fault and exits 1 if there was any.
set -uo pipefail

prefix=$1 pix_source=$2 pkgdir=$3 bindir=$4 datadir=$5 mandir=$6 version=$7 appstream_id=$8 license=$9

faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

exe=$prefix/$pkgdir/tandora
pix=$prefix/$pkgdir/pix
launcher=$prefix/$bindir/tandora
entry=$prefix/$datadir/applications/tandora.desktop

# The game, with nothing pointing back into the build.
if [ -x "$exe" ] && file -b "$exe" | grep -q '^ELF .*executable'; then
    if readelf -d "$exe" | grep -Eq 'R(UN)?PATH'; then
        fault "$exe carries a run path: $(readelf -d "$exe" | grep -E 'R(UN)?PATH')"
    fi
else
    fault "no executable game at $exe"
fi

# Every picture, the click and the icons, as painted, and the sets of larger
# pictures in their folders of pix/ (2x/, 3x/).
painted=0 sets=0
while IFS= read -r -d '' f; do
    rel=${f#"$pix_source"/}
    painted=$((painted + 1))
    case $rel in */*) sets=$((sets + 1)) ;; esac
    cmp -s "$f" "$pix/$rel" || fault "pix/$rel is missing or differs from the build's"
done < <(find "$pix_source" -type f -print0)
[ "$painted" -gt 0 ] || fault "the build's pix/ at $pix_source is empty"
[ "$sets" -gt 0 ] || fault "the build's pix/ at $pix_source has no set of larger pictures"

# The launcher: a relative link to the game, so the prefix can move.
if [ -L "$launcher" ]; then
    case $(readlink "$launcher") in
        /*) fault "the launcher points to an absolute path: $(readlink "$launcher")" ;;
    esac
    [ "$(readlink -f "$launcher")" = "$(readlink -f "$exe")" ] || fault "the launcher does not lead to $exe"
elif [ ! -x "$launcher" ]; then
    fault "no launcher at $launcher"
fi

# The desktop entry and the icon it names, in every size.
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fault "desktop-file-validate refuses $entry"
    key() { sed -n "s/^$1=//p" "$entry" | sed -n 1p; }
    [ "$(key Name)" = "Tandora" ] || fault "the entry's Name is '$(key Name)'"
    [ "$(key Type)" = "Application" ] || fault "the entry's Type is '$(key Type)'"
    # Each language the game speaks says what the game is in its own words.
    for lang in de es fr it; do
        comment=$(key "Comment\\[$lang\\]")
        [ -n "$comment" ] && [ "$comment" != "$(key Comment)" ] || fault "the entry has no Comment in '$lang'"
    done
    exec_program=$(key Exec | cut -d ' ' -f 1)
    [ "$prefix/$bindir/$exec_program" -ef "$launcher" ] || fault "the entry's Exec '$(key Exec)' is not the launcher on the PATH"
    case ";$(key Categories)" in
        *";Game;"*) ;;
        *) fault "the entry's Categories '$(key Categories)' lack Game" ;;
    esac
    icon=$(key Icon)
    sizes=()
    for painted_icon in "$pix_source"/tandora*.png; do
        [ -f "$painted_icon" ] || continue
        size=${painted_icon##*/tandora}
        sizes+=("${size%.png}")
    done
    case " ${sizes[*]} " in
        *" 32 "*) ;;
        *) fault "the build painted no 32 x 32 icon (sizes: ${sizes[*]})" ;;
    esac
    for size in "${sizes[@]}"; do
        png=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$icon.png
        if [ -f "$png" ]; then
            file -b "$png" | grep -q "^PNG image data, $size x $size," ||
                fault "$png is not a $size x $size PNG: $(file -b "$png")"
        else
            fault "no icon '$icon' at $png"
        fi
    done
else
    fault "no desktop entry at $entry"
fi

# A file compressed as Debian wants it: whole, at the best compression, with
# neither the original name nor a time stamp in the header.
check_gzip() {
    local header
    gzip -t "$1" 2>/dev/null || { fault "$1 is not a whole gzip file"; return; }
    read -ra header < <(od -An -tu1 -N10 "$1")
    (((header[3] & 8) == 0)) || fault "$1 keeps the original file name"
    ((header[4] + header[5] + header[6] + header[7] == 0)) || fault "$1 keeps a time stamp"
    ((header[8] == 2)) || fault "$1 is not compressed at the best level"
}

# The copyright file: Debian's machine-readable format, the copyright line of
# LICENSE, and LICENSE's text in the stand-alone licence paragraph.
copyright=$prefix/$datadir/doc/tandora/copyright
if [ -f "$copyright" ]; then
    [ "$(sed -n 1p "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        fault "$copyright does not start with the machine-readable format's line: $(sed -n 1p "$copyright")"
    holder=$(sed -n 's/^Copyright (c) //p' "$license" | sed -n 1p)
    grep -qxF "Copyright: $holder" "$copyright" || fault "$copyright lacks 'Copyright: $holder'"
    grep -qx 'License: Expat' "$copyright" || fault "$copyright names no Expat (MIT) licence"
    # A paragraph is a block between empty lines; a continuation line starts
    # with a space, and " ." stands for an empty line.
    shipped=$(awk 'BEGIN { RS = ""; FS = "\n" } $1 == "License: Expat" { for (i = 2; i <= NF; i++) print $i }' "$copyright" |
        sed 's/^ //; s/^\.$//')
    [ "$shipped" = "$(sed -n '/^Permission is hereby granted/,$p' "$license")" ] ||
        fault "the licence text in $copyright differs from $license"
else
    fault "no copyright file at $copyright"
fi

changelog=$prefix/$datadir/doc/tandora/changelog.gz
if [ -f "$changelog" ]; then
    check_gzip "$changelog"
    first=$(zcat "$changelog" 2>/dev/null | sed -n 1p)
    case $first in
        "tandora ($version) "*) ;;
        *) fault "the changelog's latest entry is not version $version: $first" ;;
    esac
else
    fault "no changelog at $changelog"
fi

# The manual page, in the games section, which man reads without a warning.
manpage=$prefix/$mandir/man6/tandora.6.gz
if [ -f "$manpage" ]; then
    check_gzip "$manpage"
    zcat "$manpage" | sed -n 1p | grep -Eq "^\.TH TANDORA 6 \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" \"Tandora $version\"" ||
        fault "the manual page's title line does not name section 6 and version $version: $(zcat "$manpage" | sed -n 1p)"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fault "man warns about the manual page: $warnings"
else
    fault "no manual page at $manpage"
fi

# The AppStream data: accepted by appstreamcli, this version's release, and a
# launcher and a program that are there.
metainfo=$prefix/$datadir/metainfo/$appstream_id.metainfo.xml
if [ -f "$metainfo" ]; then
    verdict=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
        fault "appstreamcli refuses $metainfo: $verdict"
    grep -q "<release version=\"$version\"" "$metainfo" || fault "$metainfo has no release of version $version"
    for lang in de es fr it; do
        grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fault "$metainfo has no summary in '$lang'"
    done
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ -n "$launchable" ] && [ -f "$prefix/$datadir/applications/$launchable" ] ||
        fault "$metainfo launches '$launchable', which is not installed"
    binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")
    [ -n "$binary" ] && [ "$prefix/$bindir/$binary" -ef "$launcher" ] ||
        fault "$metainfo provides the program '$binary', which is not the launcher"
else
    fault "no AppStream data at $metainfo"
fi

# Starts the game by name through the PATH from an empty folder elsewhere, in
# self-check mode. SDL's dummy output stands in for a sound device, so the
# click goes through the real opening and decoding.
elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT
run_game() {
    (cd "$elsewhere" &&
        env PATH="$prefix/$bindir:$PATH" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TANDORA_SELFCHECK=1 \
            timeout 60 tandora)
}
line() { sed -n "s/^$1: //p" <<<"$2" | sed -n 1p; }

report=$(run_game)
status=$?
echo "$report" | sed 's/^/  game: /'
[ "$status" -eq 0 ] || fault "the game's self-check failed with status $status"
[ "$(line scene "$report")" = yes ] || fault "the game did not build its scene"
[ "$(line icon "$report")" = yes ] || fault "the game found no icon"
[ "$(line click "$report")" = yes ] || fault "the game did not load its click"
[ "$(line version "$report")" = "$version" ] || fault "the game says it is version '$(line version "$report")', not $version"
used=$(line pix "$report")
[ -n "$used" ] && [ "$(readlink -f "$used")" = "$(readlink -f "$pix")" ] ||
    fault "the game used pix folder '$used' instead of $pix"

# The self-check must see a missing picture or a missing click.
for gone in chip5.bmp sound7.wav; do
    mv "$pix/$gone" "$elsewhere/$gone.aside"
    report=$(run_game)
    status=$?
    mv "$elsewhere/$gone.aside" "$pix/$gone"
    [ "$status" -ne 0 ] || fault "the self-check passed without pix/$gone"
    case $gone in
        *.bmp) [ "$(line scene "$report")" = no ] || fault "the scene was reported built without pix/$gone" ;;
        *.wav) [ "$(line click "$report")" = no ] || fault "the click was reported loaded without pix/$gone" ;;
    esac
done

if [ "$faults" -gt 0 ]; then
    echo "$faults fault(s) in the install at $prefix"
    exit 1
fi
echo "install at $prefix: all checks passed"
