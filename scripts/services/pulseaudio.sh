# Sourced by scripts/test-services: the tests' sound server.
#
# A PulseAudio daemon of this run alone, with a null sink "ci_null" that plays nowhere: the
# real sound backend's tests play into it and record its monitor. Its socket lies in a
# folder of its own (PULSE_SERVER points there), so it never meets a desktop's sound server.
# When it cannot be started the tests still run, and those of the real backend fail saying
# so; nothing here waits longer than a few seconds.

start_pulseaudio() {
  VEZU_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vezu-pulse.XXXXXX")
  export VEZU_PULSE_DIR
  export PULSE_SERVER="unix:$VEZU_PULSE_DIR/native"
  # The sound tests run on each server named so (see scripts/services/pipewire.sh).
  export VEZU_PULSEAUDIO_SERVER=$PULSE_SERVER
  export VEZU_TEST_SINK=ci_null
  # How a test stops the servers or starts them again.
  VEZU_SOUND_CTL="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sound-ctl"
  export VEZU_SOUND_CTL
  if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "test services: pulseaudio or pactl is missing; the real sound tests will fail" >&2
    return 0
  fi
  run_pulseaudio && return 0
  echo "test services: the PulseAudio daemon did not start; the real sound tests will fail" >&2
  if [ -f "$VEZU_PULSE_DIR/pulseaudio.log" ]; then tail -n 5 "$VEZU_PULSE_DIR/pulseaudio.log" >&2; fi
  return 0
}

# Starts the daemon in VEZU_PULSE_DIR and waits until it answers with its sink the default;
# also what scripts/services/sound-ctl starts it again with.
run_pulseaudio() {
  # Its own runtime folder and home, so that no cookie or state of the user is touched.
  (
    export XDG_RUNTIME_DIR="$VEZU_PULSE_DIR" HOME="$VEZU_PULSE_DIR"
    timeout 15 pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
      --log-target="file:$VEZU_PULSE_DIR/pulseaudio.log" \
      --load="module-native-protocol-unix socket=$VEZU_PULSE_DIR/native auth-anonymous=1" \
      --load="module-null-sink sink_name=ci_null" \
      --load="module-always-sink"
  ) || true
  local tries
  for tries in $(seq 1 50); do
    if PULSE_SERVER="unix:$VEZU_PULSE_DIR/native" timeout 2 pactl info >/dev/null 2>&1; then
      PULSE_SERVER="unix:$VEZU_PULSE_DIR/native" timeout 2 pactl set-default-sink ci_null \
        >/dev/null 2>&1 || true
      return 0
    fi
    sleep 0.1
  done
  return 1
}

stop_pulseaudio() {
  if [ -z "${VEZU_PULSE_DIR:-}" ] || [ ! -d "$VEZU_PULSE_DIR" ]; then
    return 0
  fi
  local pidfile=$VEZU_PULSE_DIR/pulse/pid pid=""
  if [ -f "$pidfile" ]; then pid=$(head -n 1 "$pidfile" 2>/dev/null || true); fi
  timeout 2 pactl exit >/dev/null 2>&1 || true
  if [ -n "$pid" ]; then
    local tries
    for tries in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  fi
  rm -rf "$VEZU_PULSE_DIR"
  unset VEZU_PULSE_DIR PULSE_SERVER VEZU_PULSEAUDIO_SERVER VEZU_TEST_SINK VEZU_SOUND_CTL
  return 0
}
