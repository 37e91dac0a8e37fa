#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that the game's sounds reach a real sound server: starts a private PulseAudio server
# with a null sink, records the sink's monitor while play_effect plays a sound through the real
# audio back end, and measures the recording.
#   pulse-test-server.sh <play_effect> <game folder>
# Exit 0: every sound was heard; 1: one was not, or the server could not be set up; 77: skipped,
# PulseAudio or its tools are not installed.
set -u

player=$1
game=$2

for tool in pulseaudio pactl pacat parecord sox soxi timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed"
        exit 77
    fi
done
if [[ ! -f $game/sounds/hit.wav ]]; then
    echo "FAIL: $game/sounds/hit.wav is missing (build the target game_assets first)"
    exit 1
fi

base=$(mktemp -d)
mkdir -p "$base/home" "$base/run"
keeper=""
recorder=""

# Waits up to five seconds for a process to go, then kills it outright.
stop_process() {
    local pid=$1
    [[ -z $pid ]] && return
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop_process "$recorder"
    stop_process "$keeper"
    local pidfile=$base/run/pulse/pid
    if [[ -f $pidfile ]]; then
        stop_process "$(cat "$pidfile")"
    fi
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*"
    if [[ -f $base/pa.log ]]; then
        echo "--- server log (last lines)"
        tail -n 20 "$base/pa.log"
    fi
    exit 1
}

export HOME=$base/home XDG_RUNTIME_DIR=$base/run
export PULSE_SERVER=unix:$base/native
export QT_QPA_PLATFORM=offscreen

# As root the server warns that it is not meant for this, and runs all the same.
timeout 20 pulseaudio -D -n --system=false \
    --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
    --use-pid-file=yes --log-target=file:"$base/pa.log" \
    --load="module-null-sink sink_name=spk rate=44100" \
    --load="module-native-protocol-unix socket=$base/native auth-anonymous=1" \
    || fail "the PulseAudio server did not start"
timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done' \
    || fail "the PulseAudio server does not answer"

# Without a client that asks for low latency the null sink buffers about two seconds, and a
# player that exits sooner would be recorded as silence.
# Both it and the recorder end by themselves should this script be killed outright.
timeout 200 pacat -p --raw --latency-msec=20 /dev/zero &
keeper=$!

# Peak (largest magnitude), RMS, and energy (sum of squares per channel, so that a stereo
# recording compares with a mono file) of a wave file; amplitudes as fractions of full scale.
measure() {
    local channels
    channels=$(soxi -c "$1")
    sox "$1" -n stat 2>&1 | awk -v channels="$channels" '
        /^Samples read/      { samples = $3 }
        /^Maximum amplitude/ { max = $3 }
        /^Minimum amplitude/ { min = -$3 }
        /^RMS +amplitude/    { rms = (samples > 0 ? $3 : 0) }
        END {
            peak = (max > min ? max : min) + 0.0
            printf "%.4f %.4f %.2f\n", (peak == 0 ? 0 : peak), rms, rms * rms * samples / channels
        }'
}

# Waits (at most ten seconds) until a file has grown beyond a size.
wait_for_size() {
    timeout 10 bash -c 'until (( $(stat -c %s "$1" 2>/dev/null || echo 0) > $2 )); do sleep 0.02; done' \
        _ "$1" "$2"
}

# The recorder writes 16-bit stereo at 44.1 kHz: 17640 bytes in a tenth of a second.
tenth=17640

# Records the sink while a command runs; the command's output goes to $base/command.out. A fresh
# recording stream takes a moment before samples flow, and hands them on a little late: the
# command starts once the file grows, and the recording ends only when it has grown by 0.3 s
# past the command's end.
record_while() {
    local out=$1
    shift
    timeout 60 parecord --latency-msec=20 -d spk.monitor --file-format=wav "$out" &
    recorder=$!
    wait_for_size "$out" $((44 + tenth)) || fail "the recorder does not record"
    "$@" >"$base/command.out" 2>&1
    local status=$?
    wait_for_size "$out" $(($(stat -c %s "$out") + 3 * tenth)) || fail "the recorder stopped recording"
    stop_process "$recorder"
    recorder=""
    cat "$base/command.out"
    return $status
}

# 1. Nothing played: the recording is silent, so whatever the next steps measure is the sound.
record_while "$base/quiet.wav" sleep 0.5 || fail "the quiet recording failed"
read -r quiet_peak quiet_rms _ < <(measure "$base/quiet.wav")
quiet_seconds=$(soxi -D "$base/quiet.wav")
echo "nothing played:     peak $quiet_peak, RMS $quiet_rms over $quiet_seconds s"
awk -v p="$quiet_peak" -v s="$quiet_seconds" 'BEGIN { exit !(s >= 0.5 && p < 0.01) }' \
    || fail "the sink is not silent without a sound, or the recorder lost samples"

# 2. The right-answer sound from the game folder: it should arrive whole, at its own level. The
#    energy of the recording tells a whole sound from a fragment.
read -r file_peak file_rms file_energy < <(measure "$game/sounds/hit.wav")
record_while "$base/hit.wav" timeout 15 "$player" "$game" sounds/hit \
    || fail "play_effect could not play sounds/hit"
read -r hit_peak hit_rms hit_energy < <(measure "$base/hit.wav")
echo "sounds/hit file:    peak $file_peak, RMS $file_rms, energy $file_energy"
echo "sounds/hit heard:   peak $hit_peak, RMS $hit_rms, energy $hit_energy"
awk -v p="$hit_peak" -v f="$file_peak" 'BEGIN { exit !(p > 0.1 && p > 0.8 * f && p < 1.2 * f) }' \
    || fail "sounds/hit did not arrive at its level (peak $hit_peak, file $file_peak)"
awk -v e="$hit_energy" -v f="$file_energy" 'BEGIN { exit !(e > 0.8 * f && e < 1.2 * f) }' \
    || fail "sounds/hit did not arrive whole (energy $hit_energy, file $file_energy)"

# 3. A name with no file: the built-in tone (peak about 0.25) takes its place.
record_while "$base/default.wav" timeout 15 "$player" "$game" sounds/no-such-sound \
    || fail "play_effect could not play the default tone"
grep -q 'default-tone\.wav' "$base/command.out" || fail "a missing file did not give the default tone"
read -r tone_peak tone_rms _ < <(measure "$base/default.wav")
echo "default tone heard: peak $tone_peak, RMS $tone_rms"
awk -v p="$tone_peak" 'BEGIN { exit !(p > 0.1 && p < 0.45) }' \
    || fail "the default tone did not arrive at its level (peak $tone_peak)"

# 4. A new sound cuts off the one that plays: the end sound, and a tenth of a second later the
#    right-answer sound. What is heard is the right-answer sound whole and a little of the other.
read -r _ _ end_energy < <(measure "$game/sounds/end.wav")
record_while "$base/cut.wav" timeout 15 "$player" "$game" sounds/end sounds/hit \
    || fail "play_effect could not play sounds/end and then sounds/hit"
read -r _ _ cut_energy < <(measure "$base/cut.wav")
echo "sounds/end file:    energy $end_energy"
echo "end cut off by hit: energy $cut_energy"
awk -v c="$cut_energy" -v h="$file_energy" -v e="$end_energy" \
    'BEGIN { exit !(c > 0.8 * h && c < h + 0.5 * e) }' \
    || fail "sounds/hit did not cut off sounds/end (energy $cut_energy)"

echo "PASS: the sounds reached the PulseAudio server"
exit 0
