# Sourced by scripts/test-services: PipeWire, as Debian 12's desktops run it, for the sound tests.
#
# PipeWire, its session manager wireplumber and its PulseAudio service pipewire-pulse, each
# with this run's own runtime folder, home and session bus, so that they never meet a
# desktop's sound server, the PulseAudio daemon of these tests, or a second copy of this run
# from another worktree. A null sink "ci_null" plays nowhere; the tests record its monitor.
# Exports VEZU_PIPEWIRE_SERVER (the PulseAudio address of pipewire-pulse) once it answers,
# and leaves PULSE_SERVER as it was. Stopped by the PIDs noted at start.

start_pipewire() {
  VEZU_PIPEWIRE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vezu-pipewire.XXXXXX")
  chmod 700 "$VEZU_PIPEWIRE_DIR"
  export VEZU_PIPEWIRE_DIR
  local d=$VEZU_PIPEWIRE_DIR program
  for program in pipewire wireplumber pipewire-pulse dbus-daemon pactl; do
    if ! command -v "$program" >/dev/null; then
      echo "test services: $program is missing; the sound tests on PipeWire will fail" >&2
      return 0
    fi
  done
  dbus-daemon --session --fork --address="unix:path=$d/bus" --print-pid=3 3>"$d/bus.pid" \
    >/dev/null 2>&1 || true
  (
    export XDG_RUNTIME_DIR="$d" HOME="$d" XDG_CONFIG_HOME="$d/config" XDG_STATE_HOME="$d/state"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$d/bus" PIPEWIRE_RUNTIME_DIR="$d"
    unset PULSE_SERVER PIPEWIRE_REMOTE
    # Started apart from this shell's job control and output, each noting its PID.
    setsid pipewire >"$d/pipewire.log" 2>&1 </dev/null & echo $! >"$d/pipewire.pid"
    local tries
    for tries in $(seq 1 50); do
      [ -S "$d/pipewire-0" ] && break
      sleep 0.1
    done
    setsid wireplumber >"$d/wireplumber.log" 2>&1 </dev/null & echo $! >"$d/wireplumber.pid"
  )
  if run_pipewire_pulse; then
    export VEZU_PIPEWIRE_SERVER="unix:$d/pulse/native"
    return 0
  fi
  echo "test services: pipewire-pulse did not answer; the sound tests on PipeWire will fail" >&2
  tail -n 5 "$d"/pipewire*.log >&2 2>/dev/null || true
  return 0
}

# Starts pipewire-pulse in VEZU_PIPEWIRE_DIR and waits until it answers, with the null sink
# (which lives as long as pipewire-pulse) made and the default; also what
# scripts/services/sound-ctl starts it again with.
run_pipewire_pulse() {
  local d=$VEZU_PIPEWIRE_DIR
  (
    export XDG_RUNTIME_DIR="$d" HOME="$d" XDG_CONFIG_HOME="$d/config" XDG_STATE_HOME="$d/state"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$d/bus" PIPEWIRE_RUNTIME_DIR="$d"
    unset PULSE_SERVER PIPEWIRE_REMOTE
    setsid pipewire-pulse >>"$d/pipewire-pulse.log" 2>&1 </dev/null & echo $! >"$d/pipewire-pulse.pid"
  )
  local server="unix:$d/pulse/native" tries
  for tries in $(seq 1 50); do
    if PULSE_SERVER=$server timeout 2 pactl info >/dev/null 2>&1; then
      PULSE_SERVER=$server timeout 2 pactl load-module module-null-sink sink_name=ci_null \
        rate=48000 channels=2 >/dev/null 2>&1 || true
      PULSE_SERVER=$server timeout 2 pactl set-default-sink ci_null >/dev/null 2>&1 || true
      return 0
    fi
    sleep 0.1
  done
  return 1
}

stop_pipewire() {
  if [ -z "${VEZU_PIPEWIRE_DIR:-}" ] || [ ! -d "$VEZU_PIPEWIRE_DIR" ]; then
    return 0
  fi
  local d=$VEZU_PIPEWIRE_DIR name pid tries
  for name in pipewire-pulse wireplumber pipewire bus; do
    pid=$(head -n 1 "$d/$name.pid" 2>/dev/null || true)
    case $pid in '' | *[!0-9]*) continue ;; esac
    kill "$pid" 2>/dev/null || continue
    for tries in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$d"
  unset VEZU_PIPEWIRE_DIR VEZU_PIPEWIRE_SERVER
  return 0
}
