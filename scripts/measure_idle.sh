#!/usr/bin/env bash
# Measures what the windowed game costs when nothing moves: CPU (the run time of all its threads
# over a fixed span, from /proc/PID/task/*/schedstat, as a percentage of one core) and resident
# memory (peak and current), for each scene and SDL render driver, in a window on a private
# virtual display (Xvfb).
#
#   scripts/measure_idle.sh                      # BoardPreview and 01.TitleScene, software and opengl
#   scripts/measure_idle.sh -s 10 -r software BoardPreview
#
# Options: -g GAME (default build/quenlode), -s SECONDS measured (default 20), -w SECONDS of
# warm-up before measuring (default 5: loading and the title's entry animations), -r RENDERERS
# (comma-separated SDL_RENDER_DRIVER values, "default" for SDL's own choice; default
# software,opengl), -a "ARGS" more arguments for the game (e.g. -a "--fixed-dt 0.0166"), -n RUNS
# of each scene and renderer, in turn (default 1).
# Needs Xvfb (apt-get install xvfb). Prints one line per run; each run gets a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

game=build/quenlode seconds=20 warmup=5 renderers=software,opengl args="" runs=1
while getopts "g:s:w:r:a:n:" opt; do
  case $opt in
    g) game=$OPTARG ;;
    s) seconds=$OPTARG ;;
    w) warmup=$OPTARG ;;
    r) renderers=$OPTARG ;;
    a) args=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) sed -n '2,15p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(BoardPreview 01.TitleScene)
command -v Xvfb >/dev/null || { echo "measure_idle: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
[ -x "$game" ] || { echo "measure_idle: no game at $game (build it first)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb picks one and writes it to the given descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
[ -s "$work/display" ] || { echo "measure_idle: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$work/display")"

# The run time of all a process's threads, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
now_ns() { date +%s%N; }
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }

printf '%-14s %-9s %8s %10s %10s\n' scene renderer cpu% peak_MB rss_MB
for run in $(seq "$runs"); do
for scene in "${scenes[@]}"; do
  for renderer in ${renderers//,/ }; do
    data="$work/data-$scene-$renderer-$run"
    mkdir -p "$data"
    driver=(SDL_RENDER_DRIVER="$renderer")
    [ "$renderer" = default ] && driver=()  # SDL's own choice
    # shellcheck disable=SC2086  # the extra arguments are split into words on purpose
    env DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "${driver[@]}" \
      "$game" --scene "$scene" --data-dir "$data" $args >"$work/game.log" 2>&1 &
    game_pid=$!
    sleep "$warmup"
    if ! kill -0 "$game_pid" 2>/dev/null; then
      echo "measure_idle: the game ended early ($scene, $renderer):" >&2
      tail -n 5 "$work/game.log" >&2
      game_pid=""
      continue
    fi
    before=$(cpu_ns "$game_pid") start=$(now_ns)
    sleep "$seconds"
    after=$(cpu_ns "$game_pid") end=$(now_ns)
    peak=$(status_kb "$game_pid" VmHWM)
    rss=$(status_kb "$game_pid" VmRSS)
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    awk -v s="$scene" -v r="$renderer" -v d=$((after - before)) -v n=$((end - start)) \
      -v p="$peak" -v m="$rss" 'BEGIN {printf "%-14s %-9s %8.2f %10.1f %10.1f\n", s, r, 100 * d / n, p / 1024, m / 1024}'
  done
done
done
