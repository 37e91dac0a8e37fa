#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks what a desktop needs: the file list,
# the desktop entry and the AppStream data, and the launcher's per-user game folder over two
# starts (the second keeps the player's settings and high scores).
#   install_test.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log"
root="$work/root/usr"

# The files a player's desktop and the launcher rely on.
expected=(
    games/quillmere
    libexec/quillmere/quillmere
    share/games/quillmere/Daten/Kabb.odb
    share/games/quillmere/Daten/Kabb.en.odb
    share/games/quillmere/Daten/help.txt
    share/games/quillmere/Daten/help.en.txt
    share/games/quillmere/Daten/options.cfg
    share/games/quillmere/Bauteile/Hintergrund.jpg
    share/games/quillmere/Bauteile/falke5.bmp
    share/games/quillmere/Buchstaben/27.bmp
    share/games/quillmere/Symbol/34.bmp
    share/games/quillmere/hebWord/hebr32.bmp
    share/games/quillmere/himmelAssia/Assia32.bmp
    share/games/quillmere/Sephs/Virgin10.bmp
    share/games/quillmere/Intro/rotFalke00038.bmp
    share/games/quillmere/sounds/clocktick.wav
    share/applications/org.quillmere.Quillmere.desktop
    share/metainfo/org.quillmere.Quillmere.metainfo.xml
    share/icons/hicolor/16x16/apps/org.quillmere.Quillmere.png
    share/icons/hicolor/48x48/apps/org.quillmere.Quillmere.png
    share/icons/hicolor/256x256/apps/org.quillmere.Quillmere.png
    share/man/man6/quillmere.6.gz
    share/doc/quillmere/copyright
    share/doc/quillmere/changelog.gz
)
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "not installed: $file"
done
[ -x "$root/games/quillmere" ] || fail "launcher not executable"
[ -x "$root/libexec/quillmere/quillmere" ] || fail "program not executable"
[ ! -e "$root/share/games/quillmere/Daten/hscore.hsl" ] || fail "a high-score file was installed"
[ ! -e "$root/share/games/quillmere/.generated" ] || fail "the build's stamp was installed"
echo "installed $(find "$root" -type f | wc -l) files"

desktop-file-validate "$root/share/applications/org.quillmere.Quillmere.desktop"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/org.quillmere.Quillmere.metainfo.xml"

# The launcher: a first start makes the folder, a second one keeps what the player has.
export XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen
folder="$XDG_DATA_HOME/quillmere"

# Starts the launcher and waits until the game runs in the folder; when the folder holds settings
# already, also until the game has saved them (it does at its first paint). Then ends it.
play_once() {
    local settings="$folder/Daten/options.cfg"
    local wait_for_save=0
    if [ -f "$settings" ]; then
        touch -d '2000-01-01' "$settings"
        wait_for_save=1
    fi
    "$root/games/quillmere" > "$work/game.log" 2>&1 &
    game_pid=$!
    local waited=0
    until [ "$(readlink "/proc/$game_pid/cwd" 2>/dev/null)" = "$folder" ] \
        && { [ "$wait_for_save" = 0 ] || [ "$(stat -c %Y "$settings")" -gt 946771200 ]; }; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -lt 600 ] || fail "the game did not start in $folder"
    done
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

# Options that only print reach the program through the launcher and make no game folder.
version=$(env -u DISPLAY "$root/games/quillmere" --version) || fail "--version failed"
[[ "$version" == "Quillmere "[0-9]* ]] || fail "--version printed: $version"
[ ! -e "$folder" ] || fail "--version made the game folder"

play_once
[ -d "$folder/Daten" ] || fail "no game folder"
for part in Bauteile Buchstaben Symbol hebWord himmelAssia Sephs Intro sounds; do
    [ -L "$folder/$part" ] || fail "$part is not a link into the installation"
    [ "$(readlink -f "$folder/$part")" = "$(readlink -f "$root/share/games/quillmere/$part")" ] || fail "$part links elsewhere"
done
[ -L "$folder/Daten/Kabb.odb" ] || fail "the knowledge base is not the installed one"
[ -L "$folder/Daten/help.en.txt" ] || fail "the English help is not the installed one"
[ -L "$folder/Daten/Kabb.en.odb" ] || fail "the English knowledge base is not the installed one"
[ -f "$folder/Daten/options.cfg" ] && [ ! -L "$folder/Daten/options.cfg" ] || fail "no own options file"

# The player's own settings, high scores and knowledge base survive the next start.
sed -i 's/^\(level \{15\}\).*/\12/' "$folder/Daten/options.cfg"
grep -q '^level               2$' "$folder/Daten/options.cfg" || fail "could not change the level"
printf 'Spielerin           0042%.0s' $(seq 162) > "$folder/Daten/hscore.hsl"
scores=$(md5sum < "$folder/Daten/hscore.hsl")
rm "$folder/Daten/Kabb.odb"
cp "$root/share/games/quillmere/Daten/Kabb.odb" "$folder/Daten/Kabb.odb"
echo "# eigene Ergaenzung" >> "$folder/Daten/Kabb.odb"
own_kb=$(md5sum < "$folder/Daten/Kabb.odb")

play_once
grep -q '^level               2$' "$folder/Daten/options.cfg" || fail "the player's level was lost"
[ "$(md5sum < "$folder/Daten/hscore.hsl")" = "$scores" ] || fail "the high scores were touched"
# An own knowledge base is played in both languages: the installed English one is not offered.
[ ! -e "$folder/Daten/Kabb.en.odb" ] || fail "the English knowledge base stands beside the player's own"
[ ! -L "$folder/Daten/Kabb.odb" ] && [ "$(md5sum < "$folder/Daten/Kabb.odb")" = "$own_kb" ] \
    || fail "the player's knowledge base was replaced"
echo "launcher: folder made, then kept over a second start"
