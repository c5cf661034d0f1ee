# Sourced by scripts/test-services: a school's file server for the tests of shared papers.
#
# Samba serving one writable guest share on 127.0.0.1 only, at a port found free (another
# copy of the tests may hold 445 or any other), and that share mounted twice through the FUSE
# SMB client smbnetfs, each mount with a HOME of its own, so that they are two clients as two
# computers in a lab are. Everything lies in one folder of this run ($VEZU_SAMBA_DIR); the
# server and the clients are stopped by their PIDs.
#
# Exported for the tests:
#   VEZU_SHARE_A, VEZU_SHARE_B  the share's folder seen through the first and second client
#   VEZU_SHARE_CTL              a command: "$VEZU_SHARE_CTL stop" stops the server, "start"
#                               starts it again at the same port
#   VEZU_SHARE_SMALL            a second share on a file system of 4 MB, through the first
#                               client, for tests that fill it (only where it can be mounted)
# When Samba, smbnetfs or FUSE is missing none of them is set, and the tests that need the
# share say so and skip.
#
# By hand:  source scripts/services/samba.sh; start_samba; ls "$VEZU_SHARE_A"; stop_samba

samba_free_port() {
  local port
  for port in $(shuf -i 20000-60000 -n 50); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

samba_write_config() {
  local d=$1 port=$2
  cat >"$d/smb.conf" <<CONF
[global]
  interfaces = lo
  bind interfaces only = yes
  smb ports = $port
  lock directory = $d/lock
  state directory = $d/state
  cache directory = $d/cache
  private dir = $d/priv
  pid directory = $d/lock
  ncalrpc dir = $d/ncalrpc
  log file = $d/log/%m.log
  map to guest = Bad User
  server role = standalone server
  disable netbios = yes
  disable spoolss = yes
  load printers = no
  printcap name = /dev/null
[papers]
  path = $d/share
  read only = no
  guest ok = yes
  force user = root
[small]
  path = $d/small
  read only = no
  guest ok = yes
  force user = root
CONF
}

# The server, in the background of this shell's session; its PID in $d/lock/smbd.pid.
samba_start_server() {
  local d=$1
  smbd -D -s "$d/smb.conf" || return 1
  local tries
  for tries in $(seq 1 50); do
    if [ -s "$d/lock/smbd.pid" ] && (exec 3<>"/dev/tcp/127.0.0.1/$(cat "$d/port")") 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

samba_stop_server() {
  local d=$1 pid
  [ -s "$d/lock/smbd.pid" ] || return 0
  pid=$(cat "$d/lock/smbd.pid")
  kill "$pid" 2>/dev/null || true
  local tries
  for tries in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$d/lock/smbd.pid"
}

# One client: its own HOME, its own libsmbclient configuration pointing at the port.
samba_mount() {
  local d=$1 name=$2 port=$3
  mkdir -p "$d/$name/home/.smb" "$d/$name/mnt"
  printf 'show_$_shares "true"\nauth "guest" ""\nsmb_timeout 5000\nneg_cache_timeout 100\n' >"$d/$name/home/.smb/smbnetfs.conf"
  # libsmbclient takes no client port from its configuration; the port goes in the path.
  : >"$d/$name/home/.smb/smb.conf"
  chmod 600 "$d/$name/home/.smb/smbnetfs.conf"
  # No negative cache: it keeps a failed lookup or mkdir failing for 3 s, so that a lock
  # removed by the other client would look taken for that long.
  HOME="$d/$name/home" timeout 15 smbnetfs "$d/$name/mnt" -o allow_other || return 1
  # The first process of that command line is the daemon; the others are its workers.
  pgrep -o -f "smbnetfs $d/$name/mnt" >"$d/$name/pid" || true
  local tries
  for tries in $(seq 1 100); do
    if ls "$d/$name/mnt/127.0.0.1:$port/papers" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

samba_unmount() {
  local d=$1 name=$2 tool
  for tool in fusermount3 fusermount; do
    if command -v "$tool" >/dev/null && "$tool" -u "$d/$name/mnt" 2>/dev/null; then
      break
    fi
  done
  if mountpoint -q "$d/$name/mnt" 2>/dev/null; then
    umount "$d/$name/mnt" 2>/dev/null || umount -l "$d/$name/mnt" 2>/dev/null || true
  fi
  if [ -s "$d/$name/pid" ]; then
    local pid tries
    pid=$(cat "$d/$name/pid")
    kill "$pid" 2>/dev/null || true
    for tries in $(seq 1 30); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
}

start_samba() {
  if ! command -v smbd >/dev/null || ! command -v smbnetfs >/dev/null || [ ! -w /dev/fuse ]; then
    echo "test services: smbd, smbnetfs or /dev/fuse is missing; the share tests will skip" >&2
    return 0
  fi
  VEZU_SAMBA_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vezu-samba.XXXXXX")
  export VEZU_SAMBA_DIR
  local d=$VEZU_SAMBA_DIR port attempt
  mkdir -p "$d"/{share,small,lock,state,cache,log,priv,ncalrpc}
  # A second share on a small file system of its own, for the tests of a full disk; where
  # no file system can be mounted (not root) it is left out.
  if mount -t tmpfs -o size=4m,mode=1777 vezu-small "$d/small" 2>/dev/null; then
    echo yes >"$d/small.mounted"
  fi
  chmod 1777 "$d/share"
  chmod 755 "$d"
  for attempt in 1 2 3; do
    port=$(samba_free_port) || break
    echo "$port" >"$d/port"
    samba_write_config "$d" "$port"
    if samba_start_server "$d"; then
      break
    fi
    samba_stop_server "$d"
    port=""
  done
  if [ -z "${port:-}" ]; then
    echo "test services: the Samba server did not start; the share tests will skip" >&2
    stop_samba
    return 0
  fi
  cat >"$d/ctl" <<CTL
#!/usr/bin/env bash
# Stops or starts the test file server: ctl stop | ctl start
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/samba.sh"
case "\${1:-}" in
  stop) samba_stop_server "$d" ;;
  start) samba_start_server "$d" ;;
  *) echo "usage: \$0 stop|start" >&2; exit 2 ;;
esac
CTL
  chmod 755 "$d/ctl"
  if ! samba_mount "$d" a "$port" || ! samba_mount "$d" b "$port"; then
    echo "test services: the share could not be mounted through smbnetfs; the share tests will skip" >&2
    stop_samba
    return 0
  fi
  export VEZU_SHARE_A="$d/a/mnt/127.0.0.1:$port/papers"
  export VEZU_SHARE_B="$d/b/mnt/127.0.0.1:$port/papers"
  export VEZU_SHARE_CTL="$d/ctl"
  if [ -f "$d/small.mounted" ]; then
    export VEZU_SHARE_SMALL="$d/a/mnt/127.0.0.1:$port/small"
  fi
  return 0
}

stop_samba() {
  if [ -z "${VEZU_SAMBA_DIR:-}" ] || [ ! -d "$VEZU_SAMBA_DIR" ]; then
    return 0
  fi
  local d=$VEZU_SAMBA_DIR
  samba_unmount "$d" a
  samba_unmount "$d" b
  samba_stop_server "$d"
  if [ -f "$d/small.mounted" ]; then
    umount "$d/small" 2>/dev/null || umount -l "$d/small" 2>/dev/null || true
  fi
  rm -rf "$d"
  unset VEZU_SAMBA_DIR VEZU_SHARE_A VEZU_SHARE_B VEZU_SHARE_CTL VEZU_SHARE_SMALL
  return 0
}
