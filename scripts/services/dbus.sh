# Sourced by scripts/test-services: the tests' session bus.
#
# A dbus-daemon of this run alone, listening on a socket in a folder of its own, its address
# exported in DBUS_SESSION_BUS_ADDRESS. With an address set, no program a test starts looks
# for the user's bus or starts one through dbus-launch --autolaunch (Debian's dbus-x11), a
# daemon that would outlive the test and keep whatever waits for the program's children
# waiting. The bus activates no services: nothing is started on a program's behalf either.
# Should the daemon not start, the address still points into the folder, where nothing
# listens: the programs then run without a bus, as they must be able to.

start_dbus() {
  VEZU_DBUS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vezu-dbus.XXXXXX")
  export VEZU_DBUS_DIR
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$VEZU_DBUS_DIR/bus"
  if ! command -v dbus-daemon >/dev/null; then
    echo "test services: dbus-daemon is missing; the tests run without a session bus" >&2
    return 0
  fi
  cat >"$VEZU_DBUS_DIR/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>$DBUS_SESSION_BUS_ADDRESS</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  # --fork returns once the daemon listens; it writes its PID first.
  timeout 10 dbus-daemon --config-file="$VEZU_DBUS_DIR/session.conf" --fork --nopidfile \
    --print-pid=3 3>"$VEZU_DBUS_DIR/pid" </dev/null >/dev/null 2>"$VEZU_DBUS_DIR/dbus.log" ||
    true
  if [ ! -S "$VEZU_DBUS_DIR/bus" ]; then
    echo "test services: the session bus did not start; the tests run without one" >&2
    if [ -f "$VEZU_DBUS_DIR/dbus.log" ]; then tail -n 5 "$VEZU_DBUS_DIR/dbus.log" >&2; fi
  fi
  return 0
}

stop_dbus() {
  if [ -z "${VEZU_DBUS_DIR:-}" ] || [ ! -d "$VEZU_DBUS_DIR" ]; then
    return 0
  fi
  local pid=""
  if [ -f "$VEZU_DBUS_DIR/pid" ]; then pid=$(head -n 1 "$VEZU_DBUS_DIR/pid" 2>/dev/null || true); fi
  if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
    local tries
    for tries in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -rf "$VEZU_DBUS_DIR"
  unset VEZU_DBUS_DIR DBUS_SESSION_BUS_ADDRESS
  return 0
}
