# Sourced by scripts/test-services: Wine, for the tests against its private-profile
# functions (label wine).
#
# A Wine prefix of this run alone, made once with wineboot in a folder of its own and named
# in VEZU_WINEPREFIX; HOME points there while it is made, and no menu entries or add-ons are
# installed. Its wineserver is stopped with wineserver -k for this prefix alone. Wine runs as
# root here. Without Wine the variable stays unset and the wine tests fail saying so.

start_wine() {
  if ! command -v wine >/dev/null || ! command -v wineboot >/dev/null; then
    echo "test services: wine is missing; the wine tests will fail" >&2
    return 0
  fi
  VEZU_WINE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vezu-wine.XXXXXX")
  export VEZU_WINE_DIR
  if (
    export HOME="$VEZU_WINE_DIR" XDG_DATA_HOME="$VEZU_WINE_DIR/data" WINEDEBUG=-all
    export WINEPREFIX="$VEZU_WINE_DIR/prefix" WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    unset DISPLAY
    timeout 120 wineboot -i </dev/null >"$VEZU_WINE_DIR/wineboot.log" 2>&1
  ); then
    export VEZU_WINEPREFIX="$VEZU_WINE_DIR/prefix"
  else
    echo "test services: wineboot failed; the wine tests will fail" >&2
    tail -n 5 "$VEZU_WINE_DIR/wineboot.log" >&2 || true
  fi
  return 0
}

stop_wine() {
  if [ -z "${VEZU_WINE_DIR:-}" ] || [ ! -d "$VEZU_WINE_DIR" ]; then
    return 0
  fi
  if [ -d "$VEZU_WINE_DIR/prefix" ]; then
    WINEPREFIX="$VEZU_WINE_DIR/prefix" timeout 20 wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX="$VEZU_WINE_DIR/prefix" timeout 20 wineserver -w >/dev/null 2>&1 || true
  fi
  rm -rf "$VEZU_WINE_DIR"
  unset VEZU_WINE_DIR VEZU_WINEPREFIX
  return 0
}
