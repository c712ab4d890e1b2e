#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build (demo.exe) under wine against the native Linux build, in a wine prefix made
# fresh in a temporary folder:
#
#   tests/windows/wine_test.sh NATIVE_DEMO WINDOWS_DEMO_EXE [--window]
#
# headless and silent, ESC held from retrace 20000: the same trace line for line and the same
# pictures byte for byte at 20 retraces spread over every part (the Windows run writes its files
# under names with backslashes and letters outside ASCII); with music: the same WAV sample for
# sample and part A ending at the same retrace; the same exit codes and messages for a bad
# answer, a bad option and an output that cannot be written; Ctrl-C (SIGINT to wine, which wine
# hands the program as the console's Ctrl-C) ending the run with every output complete, exit 130;
# the answers through cmd.exe's pipe, and typed in a console (wine's, in tmux), Ctrl-C there.
# With --window also the window on an Xvfb display (DEMO_WINE_DISPLAY, default :97): 4:3, part A
# on screen, Ctrl+F5 writes captures\demo_0001.png, ESC ends the demo with exit 0.
# Prints the time of each step and the speed of the whole demo under wine against the native one.
set -euo pipefail
native="$(realpath "$1")"
exe="$(realpath "$2")"
window=0
[ "${3:-}" = "--window" ] && window=1
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine)"
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

work="$(mktemp -d "${TMPDIR:-/tmp}/demo-wine-XXXXXX")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win64
# No Mono and no Gecko: the prefix needs neither, and asking for them would wait for a download.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The command line's words are read as UTF-8.
export LC_ALL=C.UTF-8
unset DISPLAY
xvfb=""
cleanup() {
  tmux -L "demo-wine-$$" kill-server 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
pass() { echo "PASS $1"; }
fail() {
  echo "FAIL $1" >&2
  failures=$((failures + 1))
}
# check NAME COMMAND...: passes when the command succeeds.
check() {
  local name="$1"
  shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# Standard output or error without Windows' CR before each line end.
unix_text() { tr -d '\r' <"$1"; }

t0="$(now)"
"$wine" wineboot -i >"$work/wineboot.log" 2>&1
"$wineserver" -w
echo "wine prefix made in $(seconds "$t0" "$(now)") s"

mkdir -p "$work/native" "$work/windows"
cd "$work"

# --- Silent: trace and pictures ---------------------------------------------------------------

printf 'n\n' | "$native" --headless --hold-esc-from 20000 --trace native/first.jsonl >/dev/null
# 20 retraces over every part: a third and two thirds into each part, and halfway into the four
# longest (the web test's choice, so the two tests look at the same pictures).
retraces="$(awk -F'[:,}]' '/"part"/ {
    for (i = 1; i <= NF; i++) {
      if ($i ~ /"first_retrace"/) first = $(i + 1)
      if ($i ~ /"last_retrace"/) last = $(i + 1)
    }
    span = last - first
    print first + int(span / 3); print first + int(2 * span / 3)
    print span, first + int(span / 2) > "spans"
  } END {
    close("spans")
    while (("sort -rn spans | head -4" | getline line) > 0) { split(line, f, " "); print f[2] }
  }' native/first.jsonl | sort -n | uniq | paste -sd, -)"
rm -f spans
echo "pictures at retraces $retraces"

# Each in a folder of its own, where it also writes "swaps3m".
(cd native && printf 'n\n' | "$native" --headless --hold-esc-from 20000 --trace silent.jsonl \
  --dump-frames frames --dump-at "$retraces" >silent.out)
# Names with backslashes and letters outside ASCII: the Windows side must make and find them.
(cd windows && printf 'n\n' | "$wine" "$exe" --headless --hold-esc-from 20000 \
  --trace 'Spur für Ü.jsonl' --dump-frames 'Bilder\Übung 演示' --dump-at "$retraces" >silent.out)

check "silent run: the trace equals the native trace line for line" \
  cmp -s native/silent.jsonl "windows/Spur für Ü.jsonl"
check "silent run: the dialogue's output equals the native output" \
  cmp -s native/silent.out <(unix_text windows/silent.out)
check "silent run: swaps3m equals the native one" cmp -s native/swaps3m windows/swaps3m
same_pictures() {
  local count=0 r name
  for r in ${retraces//,/ }; do
    name="$(printf '%06d.png' "$r")"
    cmp -s "native/frames/$name" "windows/Bilder/Übung 演示/$name" || return 1
    count=$((count + 1))
  done
  [ "$count" -ge 20 ] && [ "$(ls "windows/Bilder/Übung 演示" | wc -l)" -eq "$count" ]
}
check "silent run: 20 pictures over every part equal the native dumps byte for byte" same_pictures

# --- Speed -----------------------------------------------------------------------------------

# The whole demo headless and silent, natively and under wine in turn, three times each: the
# best of each (the machine may be busy).
best_native=""
best_wine=""
for round in 1 2 3; do
  t0="$(now)"
  printf 'n\n' | "$native" --headless --hold-esc-from 20000 >/dev/null
  t1="$(now)"
  printf 'n\n' | "$wine" "$exe" --headless --hold-esc-from 20000 >/dev/null
  t2="$(now)"
  best_native="$(awk -v b="$best_native" -v t="$(seconds "$t0" "$t1")" 'BEGIN { print (b == "" || t < b) ? t : b }')"
  best_wine="$(awk -v b="$best_wine" -v t="$(seconds "$t1" "$t2")" 'BEGIN { print (b == "" || t < b) ? t : b }')"
done
echo "the whole demo headless and silent (best of 3): native $best_native s, under wine" \
  "$best_wine s, wine/native $(awk -v a="$best_native" -v b="$best_wine" 'BEGIN { printf "%.1f", b / a }')"

# --- With music: the WAV ------------------------------------------------------------------

(cd native && printf 'y\n2\n5\n1\n' | "$native" --headless --hold-esc-from 20000 \
  --trace music.jsonl --wav music.wav >/dev/null)
mkdir -p windows/Musik
(cd windows && printf 'y\n2\n5\n1\n' | "$wine" "$exe" --headless --hold-esc-from 20000 \
  --trace music.jsonl --wav 'Musik\ä.wav' >/dev/null)
part_a_end() { grep '"part":"A"' "$1" | sed 's/.*"last_retrace":\([0-9]*\).*/\1/'; }
echo "with music, part A ends at retrace $(part_a_end native/music.jsonl) natively," \
  "$(part_a_end windows/music.jsonl) under wine"
check "music run: part A ends at the same retrace" \
  test "$(part_a_end native/music.jsonl)" = "$(part_a_end windows/music.jsonl)"
check "music run: the trace equals the native trace" cmp -s native/music.jsonl windows/music.jsonl
check "music run: the WAV equals the native WAV sample for sample" \
  cmp -s native/music.wav "windows/Musik/ä.wav"
check "music run: swaps3m equals the native one" cmp -s native/swaps3m windows/swaps3m

# Through cmd.exe: the answers piped from a text file with CR LF line ends.
cmd_pipe() {
  mkdir -p cmd && cp "$exe" cmd/demo.exe && printf 'y\r\n2\r\n5\r\n1\r\n' >cmd/answers.txt
  (cd cmd && "$wine" cmd /c "type answers.txt | demo.exe --headless --hold-esc-from 2000 --trace cmd.jsonl" \
    >/dev/null 2>&1) || true
  [ "$(head -n 1 cmd/cmd.jsonl)" = "$(head -n 1 native/music.jsonl)" ]
}
check "cmd.exe: answers piped from a file (CR LF), part A as natively" cmd_pipe

# --- Exit codes and messages ----------------------------------------------------------------

# same_end NAME INPUT ARGS...: the same exit code, standard output and standard error.
same_end() {
  local name="$1" input="$2" native_code=0 wine_code=0
  shift 2
  printf "$input" | "$native" "$@" >native/end.out 2>native/end.err || native_code=$?
  printf "$input" | "$wine" "$exe" "$@" >windows/end.out 2>windows/end.err || wine_code=$?
  if [ "$native_code" = "$wine_code" ] && cmp -s native/end.out <(unix_text windows/end.out) &&
     cmp -s native/end.err <(unix_text windows/end.err); then
    pass "$name (exit $wine_code: $(tail -n 1 native/end.out native/end.err 2>/dev/null | grep -v '^==>' | grep . | tail -n 1))"
  else
    fail "$name: native exit $native_code, under wine exit $wine_code"
    diff native/end.out <(unix_text windows/end.out) >&2 || true
    diff native/end.err <(unix_text windows/end.err) >&2 || true
  fi
}
same_end "a bad number answer: the run-time error line and 106" 'y\nabc\n' --headless
same_end "a bad option: one line and 2" 'n\n' --headless --bogus
same_end "an output that cannot be written: one line and 1" 'n\n' --headless \
  --wav /nonexistent-folder/music.wav
no_video() {
  local code=0
  "$wine" "$exe" --headless --video demo.mkv </dev/null >windows/video.out 2>windows/video.err ||
    code=$?
  [ "$code" = 2 ] && [ "$(unix_text windows/video.err | wc -l)" = 1 ] &&
    grep -q 'no video' windows/video.err && [ ! -e demo.mkv ]
}
check "--video: one line that this build has no video, exit 2" no_video

# --- Ctrl-C -------------------------------------------------------------------------------

# wav_complete FILE: a RIFF WAV whose header counts every byte the file holds.
wav_complete() {
  local size riff data
  size="$(stat -c %s "$1")"
  riff="$(od -An -tu4 -j4 -N4 "$1" | tr -d ' ')"
  data="$(od -An -tu4 -j40 -N4 "$1" | tr -d ' ')"
  [ "$size" -gt 44 ] && [ "$riff" = $((size - 8)) ] && [ "$data" = $((size - 44)) ]
}
# ctrl_c NAME ANSWERS SECONDS ARGS...: SIGINT to wine (which hands it to the program as the
# console's Ctrl-C) after SECONDS, the answers given at once or (ANSWERS "-") never.
ctrl_c() {
  local answers="$1" after="$2" code=0
  shift 2
  rm -f windows/stopped.jsonl windows/stopped.wav
  mkfifo windows/answers
  "$wine" "$exe" --headless --trace windows/stopped.jsonl "$@" <windows/answers \
    >windows/stopped.out 2>&1 &
  local pid=$!
  exec 3>windows/answers
  [ "$answers" != "-" ] && printf "$answers" >&3
  sleep "$after"
  kill -INT "$pid"
  wait "$pid" || code=$?
  exec 3>&-
  rm -f windows/answers
  echo "  exit $code, last trace line: $(tail -n 1 windows/stopped.jsonl)"
  [ "$code" = 130 ] && tail -n 1 windows/stopped.jsonl | grep -q '"exit":130,.*"ended_by":"SIGINT"'
}
check "Ctrl-C in the dialogue: exit 130, the trace's last line says SIGINT" ctrl_c - 3
# Every picture dumped: a run that is still going after 5 s.
stopped_run() {
  ctrl_c 'y\n2\n5\n1\n' 5 --wav windows/stopped.wav --dump-frames windows/all &&
    wav_complete windows/stopped.wav && ! grep -q '"part":"H"' windows/stopped.jsonl
}
check "Ctrl-C during the run: exit 130, the WAV complete, the trace says SIGINT" stopped_run

# --- A console ------------------------------------------------------------------------------

# In a terminal (tmux) wine gives the program a console: the answers typed there are read with
# ReadConsoleW, and Ctrl-C comes as the console's control event.
tmux_socket="demo-wine-$$"
console_run() {
  local keys="$1" trace="$2"
  tmux -L "$tmux_socket" new-session -d -s demo -x 120 -y 30 \
    "cd '$work' && '$wine' '$exe' --headless --hold-esc-from 2000 --trace '$trace'; echo \"exit \$?\" >'$trace.code'; sleep 60"
  local waited
  for waited in $(seq 40); do
    tmux -L "$tmux_socket" capture-pane -p -t demo | grep -q 'Sound Blaster' && break
    sleep 0.25
  done
  for key in $keys; do
    tmux -L "$tmux_socket" send-keys -t demo "$key"
    sleep 0.3
  done
  for waited in $(seq 60); do
    [ -f "$trace.code" ] && break
    sleep 0.25
  done
  tmux -L "$tmux_socket" kill-server 2>/dev/null || true
  echo "  $(cat "$trace.code" 2>/dev/null), last trace line: $(tail -n 1 "$trace" 2>/dev/null)"
}
console_answers() {
  console_run "y Enter 2 Enter 5 Enter 1 Enter" console.jsonl
  [ "$(cat console.jsonl.code)" = "exit 0" ] &&
    [ "$(head -n 1 console.jsonl)" = "$(head -n 1 native/music.jsonl)" ]
}
console_ctrl_c() {
  console_run "C-c" console-stopped.jsonl
  [ "$(cat console-stopped.jsonl.code)" = "exit 130" ] &&
    grep -q '"ended_by":"SIGINT"' console-stopped.jsonl
}
check "a console: the answers typed, part A as natively" console_answers
check "a console: Ctrl-C in the dialogue, exit 130" console_ctrl_c

# --- The window on an X display ----------------------------------------------------------

window_run() {
  # Wine's desktop process was started without a display: a new one, with it.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  mkdir -p window && cd window
  mkfifo answers
  DISPLAY="$display" "$wine" "$exe" <answers >out.txt 2>err.txt &
  local pid=$! code=0 id="" geometry width height mean waited
  exec 3>answers
  printf 'n\n' >&3
  for waited in $(seq 60); do
    id="$(DISPLAY="$display" xdotool search --name '^demo - part A' 2>/dev/null | head -n 1)" || true
    [ -n "$id" ] && break
    sleep 0.5
  done
  if [ -z "$id" ]; then
    echo "  no window showing part A; standard error: $(tr -d '\r' <err.txt | paste -sd' ' -)"
    kill "$pid" 2>/dev/null
    cd ..
    return 1
  fi
  sleep 2
  geometry="$(DISPLAY="$display" xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')"
  width="${geometry%x*}"
  height="${geometry#*x}"
  DISPLAY="$display" import -window root shot.png
  mean="$(convert shot.png -format '%[fx:mean]' info:)"
  DISPLAY="$display" xdotool key --window "$id" ctrl+F5 2>/dev/null
  for waited in $(seq 20); do
    [ -f captures/demo_0001.png ] && break
    sleep 0.5
  done
  DISPLAY="$display" xdotool keydown --window "$id" Escape 2>/dev/null
  sleep 1.5
  DISPLAY="$display" xdotool keyup --window "$id" Escape 2>/dev/null
  for waited in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null && echo "  still running after ESC"
  wait "$pid" || code=$?
  exec 3>&-
  echo "  window ${width}x${height}, screen's mean brightness $mean, exit $code;" \
    "standard error: $(tr -d '\r' <err.txt | paste -sd' ' -)"
  cd ..
  [ $((width * 3)) = $((height * 4)) ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' &&
    [ -f window/captures/demo_0001.png ] && grep -q 'captures\\demo_0001.png' window/err.txt &&
    [ "$code" = 0 ]
}
if [ "$window" = 1 ]; then
  display="${DEMO_WINE_DISPLAY:-}"
  if [ -z "$display" ]; then
    # A display number of its own, which Xvfb chooses and writes to the descriptor it is given.
    exec 4> >(cat >xvfb.display)
    Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp >xvfb.log 2>&1 &
    xvfb=$!
    exec 4>&-
    for waited in $(seq 50); do
      [ -s xvfb.display ] && break
      sleep 0.1
    done
    display=":$(cat xvfb.display)"
  fi
  check "the window: 4:3, part A on screen, Ctrl+F5 writes captures\\demo_0001.png, ESC ends it with exit 0" \
    window_run
fi

echo "windows tests: $failures failed"
[ "$failures" = 0 ]
