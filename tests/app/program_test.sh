#!/usr/bin/env bash
# Installs the game, and runs it as a player's machine might: program_test.sh BUILD_DIR CMAKE
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$2" --install "$1" --prefix "$scratch/usr" >/dev/null
game=$scratch/usr/bin/quorvel
cd /
# The "wave" output has been given no file, so it opens no more than a missing sound card does.
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=wave XDG_DATA_HOME=$scratch/home

fail() {
  echo "$1" >&2
  cat "$scratch/log" >&2
  exit 1
}

# refuses MESSAGE COMMAND...
refuses() {
  local status=0
  timeout 60 "${@:2}" 2>"$scratch/log" || status=$?
  ((status == 1)) && grep --quiet "^quorvel: .*$1" "$scratch/log" || fail "expected a refusal with \"$1\", got $status"
}

[[ $(ls "$scratch/usr/bin") == quorvel ]]
[[ $("$game" --version) =~ ^Quorvel\ [0-9.]+$ ]]

# It plays until a signal ends it in good order. The signal must not come before its handler (15 is bit 14).
"$game" --size 180x390 2>"$scratch/log" &
until (($(awk '/^SigCgt:/ { print "0x" $2 }' "/proc/$!/status") >> 14 & 1)); do
  kill -0 $! || fail "the game did not start"
  sleep 0.1
done
sleep 1
kill -TERM $!
wait $! || fail "the game did not end cleanly"
! grep --quiet '\[error\]' "$scratch/log" || fail "the game logged an error"
grep --quiet 'no sound device' "$scratch/log" || fail "the game did not say that it is silent"
[[ -d $scratch/home/quorvel ]]

refuses "is not a size" "$game" --size 720
refuses "display" env SDL_VIDEODRIVER=x11 DISPLAY= "$game"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$game"
echo '<fontconfig/>' >"$scratch/no-fonts.conf"
refuses "Noto Sans CJK SC" env FONTCONFIG_FILE="$scratch/no-fonts.conf" "$game"
chapter=$scratch/usr/share/quorvel/content/data/Chapter/ChapterData0.yaml
sed -i 's/type: UnlockQuest,/type: UnlockQuests,/' "$chapter"
refuses "content is faulty" "$game"
grep --quiet 'ChapterData0.yaml:[0-9]*: .*not "UnlockQuests"' "$scratch/log" || fail "the faulty data was not named"
sed -i 's/type: UnlockQuests,/type: UnlockQuest,/' "$chapter"
echo '- {name: A, Nonsense: }' >"$scratch/usr/share/quorvel/content/scenes/TitleMenu.yaml"
refuses "content is faulty" "$game"
grep --quiet 'TitleMenu.yaml:1: .*Nonsense' "$scratch/log" || fail "the faulty line was not named"
rm -r "$scratch/usr/share/quorvel"
refuses "content" "$game"
