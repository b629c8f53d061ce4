#!/usr/bin/env bash
# Clean exit with a working audio output: starts a PulseAudio daemon of its
# own with a null sink, then starts and quits the program many times, and
# fails on any abort, hang, non-zero exit or failed assertion. The runs take
# turns at three moments to quit: as soon as the window is shown (often while
# the player is still loading its cues), once the cues have loaded, and while
# the start-up cue is playing (it starts a second after start-up). The last
# two must have found the audio output.
#
#   check_exit.sh PROGRAM [RUNS]
#
# Exits 77 (skipped) with a note when the machine cannot run the daemon.
set -uo pipefail

program=${1:?usage: check_exit.sh PROGRAM [RUNS]}
runs=${2:-100}
skip=77

note() { echo "check_exit: $*"; }

command -v pulseaudio >/dev/null || { note "SKIP: pulseaudio is not installed (tools/install_packages.sh)"; exit $skip; }

scratch=$(mktemp -d /tmp/kazerumi-exit.XXXXXX)
chmod 755 "$scratch"
daemon_pid=""
cleanup() {
  if [ -n "$daemon_pid" ] && kill -0 "$daemon_pid" 2>/dev/null; then
    kill "$daemon_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$daemon_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$daemon_pid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The daemon's own home and runtime folder. PulseAudio refuses to run as root
# outside its system mode, so as root it runs as nobody; its socket accepts
# any local client, so the program itself runs as whoever runs the test.
mkdir -p "$scratch/daemon/home" "$scratch/daemon/run"
socket="$scratch/daemon/run/native"
daemon=(pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr
        -L module-null-sink
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1")
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { note "SKIP: running as root without setpriv to start the daemon as nobody"; exit $skip; }
  chown -R nobody:nogroup "$scratch/daemon"
  daemon=(setpriv --reuid=nobody --regid=nogroup --clear-groups -- "${daemon[@]}")
fi
HOME="$scratch/daemon/home" XDG_RUNTIME_DIR="$scratch/daemon/run" "${daemon[@]}" >"$scratch/daemon.log" 2>&1 &
daemon_pid=$!

for _ in $(seq 100); do
  [ -S "$socket" ] && break
  kill -0 "$daemon_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  note "SKIP: the PulseAudio daemon did not start here:"
  tail -n 5 "$scratch/daemon.log"
  exit $skip
fi

# The program runs in a home of its own, where its records folder goes.
mkdir -p "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config" PULSE_SERVER="unix:$socket"
export QT_QPA_PLATFORM=offscreen KAZERUMI_QUIT_WHEN_SHOWN=1
cd "$scratch/home" || exit 1

# $1: output file, $2: when to quit (shown, loaded, playing); returns the
# program's exit status (124: hung).
run_once() {
  case $2 in
    loaded) KAZERUMI_QUIT_AFTER_SOUND_MS=200 timeout -k 5 30 "$program" >"$1" 2>&1 ;;
    playing) KAZERUMI_QUIT_AFTER_SOUND_MS=1100 timeout -k 5 30 "$program" >"$1" 2>&1 ;;
    *) timeout -k 5 30 "$program" >"$1" 2>&1 ;;
  esac
}
modes=(shown loaded playing)

# First the output must really be there: a run without it would pass for
# the wrong reason.
run_once "$scratch/first.txt" loaded
if ! grep -q '^kazerumi: sound on$' "$scratch/first.txt"; then
  note "FAIL: the program did not find the audio output of the test's daemon:"
  cat "$scratch/first.txt"
  exit 1
fi

clean=0
failed=0
for i in $(seq "$runs"); do
  out="$scratch/run.txt"
  mode=${modes[$((i % 3))]}
  run_once "$out" "$mode"
  rc=$?
  heard=yes
  [ "$mode" != shown ] && ! grep -q '^kazerumi: sound on$' "$out" && heard=no
  if [ $rc -eq 0 ] && [ $heard = yes ] && ! grep -q 'Assertion' "$out"; then
    clean=$((clean + 1))
  else
    failed=$((failed + 1))
    case $rc in
      124|137) why="hung at exit" ;;
      0) why="exited 0 but without sound or with a failed assertion" ;;
      *) why="exited with status $rc" ;;
    esac
    note "run $i (quit when $mode) $why:"
    sed 's/^/  | /' "$out"
  fi
done

note "$clean of $runs runs exited cleanly with the audio output of a running daemon"
[ $failed -eq 0 ]
