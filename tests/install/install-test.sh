#!/usr/bin/env bash
# Checks the installation and the Debian package without installing anything on the system:
#   install-test.sh setup WORK BUILD SOURCE  installs BUILD into WORK three ways and packages it
#   install-test.sh CHECK WORK               runs one check (see the functions below)
#   install-test.sh cleanup WORK             removes WORK
# The three trees: WORK/dest/usr (DESTDIR with prefix /usr), WORK/prefix (--prefix, no
# DESTDIR, so the desktop entries name programs that exist) and WORK/package/usr (the .deb
# unpacked with dpkg-deb -x).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

roots() {
  echo "$work/dest/usr" "$work/prefix" "$work/package/usr"
}

# The prefix each tree was installed for, which the generated files name.
prefix_of() {
  case $1 in
    "$work/prefix") echo "$work/prefix" ;;
    *) echo /usr ;;
  esac
}

setup() {
  local build=$1 source=$2
  rm -rf "$work"
  mkdir -p "$work"
  DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >"$work/install-dest.log"
  cmake --install "$build" --prefix "$work/prefix" >"$work/install-prefix.log"
  # One package build per run: every check of the package uses this one.
  "$source/scripts/package" "$work/deb" "$build" >"$work/package.log"
  local deb
  deb=$(tail -n 1 "$work/package.log")
  [ -f "$deb" ] || fail "no package: $(cat "$work/package.log")"
  ln -s "$deb" "$work/vezu.deb"
  dpkg-deb -x "$deb" "$work/package"
  # Everything below may be read by nobody, for the check of a system installation.
  chmod -R go+rX "$work"
}

check_layout() {
  local root size
  for root in $(roots); do
    for f in Vezu Tallowick VezuHelpReader; do
      [ -x "$root/lib/vezu/$f" ] || fail "$root/lib/vezu/$f is not an installed program"
    done
    for f in libVezuHelp.so help.chm Sample.qqq; do
      [ -f "$root/lib/vezu/$f" ] || fail "$root/lib/vezu/$f is missing"
    done
    for link in vezu:Vezu tallowick:Tallowick; do
      local name=${link%:*} program=${link#*:}
      [ -L "$root/bin/$name" ] || fail "$root/bin/$name is not a link"
      case $(readlink "$root/bin/$name") in
        /*) fail "$root/bin/$name is an absolute link" ;;
      esac
      [ "$(readlink -f "$root/bin/$name")" = "$(readlink -f "$root/lib/vezu/$program")" ] ||
        fail "$root/bin/$name does not lead to lib/vezu/$program"
    done
    for icon in apps/org.example.vezu apps/org.example.vezu.tallowick \
      mimetypes/application-x-qqq; do
      for size in 16 22 32 48 64 128 256; do
        local png="$root/share/icons/hicolor/${size}x${size}/$icon.png"
        file "$png" | grep -q "PNG image data, $size x $size," ||
          fail "$png is not a $size pixel PNG: $(file "$png")"
      done
      grep -q "<svg" "$root/share/icons/hicolor/scalable/$icon.svg" ||
        fail "no scalable $icon"
    done
    for f in share/mime/packages/vezu.xml share/doc/vezu/copyright \
      share/doc/vezu/changelog.gz share/man/man1/vezu.1.gz share/man/man1/tallowick.1.gz; do
      [ -f "$root/$f" ] || fail "$root/$f is missing"
    done
  done
}

# Every file and link of the package, and nothing more: a stale icon or a file of the build
# that slipped into the installation shows here.
check_package_contents() {
  local expected=(usr/bin/tallowick usr/bin/vezu
    usr/lib/vezu/Sample.qqq usr/lib/vezu/Tallowick usr/lib/vezu/Vezu
    usr/lib/vezu/VezuHelpReader usr/lib/vezu/help.chm usr/lib/vezu/libVezuHelp.so
    usr/share/applications/org.example.vezu.desktop
    usr/share/applications/org.example.vezu.tallowick.desktop
    usr/share/doc/vezu/changelog.gz usr/share/doc/vezu/copyright
    usr/share/man/man1/tallowick.1.gz usr/share/man/man1/vezu.1.gz
    usr/share/metainfo/org.example.vezu.metainfo.xml
    usr/share/metainfo/org.example.vezu.tallowick.metainfo.xml
    usr/share/mime/packages/vezu.xml)
  local size icon
  for size in 16x16 22x22 32x32 48x48 64x64 128x128 256x256; do
    for icon in apps/org.example.vezu.png apps/org.example.vezu.tallowick.png \
      mimetypes/application-x-qqq.png; do
      expected+=("usr/share/icons/hicolor/$size/$icon")
    done
  done
  for icon in apps/org.example.vezu.svg apps/org.example.vezu.tallowick.svg \
    mimetypes/application-x-qqq.svg; do
    expected+=("usr/share/icons/hicolor/scalable/$icon")
  done
  local listed
  listed=$(dpkg-deb -c "$work/vezu.deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
  diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$listed") ||
    fail "the package holds other files than those above (< missing, > extra)"
}

check_desktop_entries() {
  local root entry
  for root in $(roots); do
    local count=0
    for entry in "$root"/share/applications/*.desktop; do
      desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
      grep -qx 'Categories=Education;Qt;' "$entry" || fail "$entry is not in Education"
      grep -qx 'MimeType=application/x-qqq;' "$entry" || fail "$entry has no paper type"
      count=$((count + 1))
    done
    [ "$count" -eq 2 ] || fail "$root has $count desktop entries, not 2"
    local prefix
    prefix=$(prefix_of "$root")
    grep -qx "Exec=$prefix/bin/vezu %f" "$root/share/applications/org.example.vezu.desktop" ||
      fail "the quiz entry does not start $prefix/bin/vezu"
    grep -qx "Exec=$prefix/bin/tallowick %f" \
      "$root/share/applications/org.example.vezu.tallowick.desktop" ||
      fail "the editor entry does not start $prefix/bin/tallowick"
  done
  # Only the tree installed without DESTDIR has its programs where the entries say.
  [ -x "$work/prefix/bin/vezu" ] && [ -x "$work/prefix/bin/tallowick" ] ||
    fail "the commands that the entries name are missing"
}

check_appstream() {
  local root
  for root in $(roots); do
    appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml ||
      fail "appstreamcli refused the metadata in $root"
    for id in org.example.vezu org.example.vezu.tallowick; do
      local meta="$root/share/metainfo/$id.metainfo.xml"
      grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
        fail "$meta launches no $id.desktop"
      [ -f "$root/share/applications/$id.desktop" ] || fail "$id.desktop is not installed"
      grep -q '<content_rating type="oars-1.1"' "$meta" || fail "$meta has no content rating"
      local shots
      shots=$(sed -n 's|.*<image>.*/\([^/<]*\.png\)</image>.*|\1|p' "$meta")
      [ -n "$shots" ] || fail "$meta names no screenshot"
      for shot in $shots; do
        file "$source_dir/share/screenshots/$shot" | grep -q 'PNG image data' ||
          fail "$meta names $shot, which share/screenshots does not hold"
      done
      grep -q '<release version="[0-9.]*"' "$meta" || fail "$meta has no release"
    done
  done
}

# The paper type and its default program, as a desktop without a session sees them (xdg-mime)
# and as GLib does, from a copy of the tree's share folder with its caches rebuilt.
check_mime() {
  local root n=0
  for root in $(roots); do
    n=$((n + 1))
    local data="$work/mime-$n"
    rm -rf "$data"
    mkdir -p "$data/home" "$data/config"
    cp -r "$root/share" "$data/share"
    update-mime-database "$data/share/mime"
    update-desktop-database "$data/share/applications"
    printf '[Main]\r\nTopic=Capitals\r\nQuestions=1\r\n' >"$data/x.QQQ"
    printf '[Main]\r\nTopic=Capitals\r\nQuestions=1\r\n' >"$data/y.qqq"
    local env=(env XDG_DATA_DIRS="$data/share" XDG_DATA_HOME="$data/home"
      XDG_CONFIG_HOME="$data/config" XDG_CURRENT_DESKTOP= DE=)
    for paper in x.QQQ y.qqq; do
      local type
      type=$("${env[@]}" xdg-mime query filetype "$data/$paper")
      [ "$type" = application/x-qqq ] || fail "xdg-mime gives '$type' for $paper in $root"
    done
    local default
    default=$("${env[@]}" xdg-mime query default application/x-qqq)
    [ "$default" = org.example.vezu.desktop ] ||
      fail "papers open with '$default', not the quiz program, in $root"
    "${env[@]}" gio info -a standard::content-type,standard::icon "$data/x.QQQ" >"$data/gio"
    grep -q 'standard::content-type: application/x-qqq' "$data/gio" ||
      fail "GLib does not see the paper type in $root: $(cat "$data/gio")"
    grep -q 'standard::icon: application-x-qqq' "$data/gio" ||
      fail "GLib does not give the paper's icon in $root: $(cat "$data/gio")"
  done
}

check_lintian() {
  local report="$work/lintian.txt" status=0
  lintian --fail-on error --info "$work/vezu.deb" >"$report" 2>&1 || status=$?
  cat "$report"
  [ "$status" -eq 0 ] || fail "lintian found errors in the package, or could not run"
  dpkg-deb -f "$work/vezu.deb" Depends | grep -q 'libqt6widgets6' ||
    fail "the package's dependencies were not found by dpkg-shlibdeps"
}

check_man() {
  local root
  for root in $(roots); do
    local prefix
    prefix=$(prefix_of "$root")
    for page in vezu tallowick; do
      local out="$work/man-$page.txt" errors="$work/man-$page.err"
      MANWIDTH=80 MANPAGER=cat PAGER=cat man --warnings -l "$root/share/man/man1/$page.1.gz" \
        >"$out" 2>"$errors" || fail "man could not render $page(1) of $root"
      [ ! -s "$errors" ] || fail "man warns on $page(1): $(cat "$errors")"
      for heading in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS"; do
        grep -q "^$heading" "$out" || fail "$page(1) has no $heading"
      done
      # man may break a long path after one of its hyphens: the lines are joined again.
      local joined
      joined=$(tr '\n' ' ' <"$out" | sed -E 's/- +/-/g')
      [[ $joined == *"$prefix/lib/vezu"* ]] || fail "$page(1) does not name $prefix/lib/vezu"
    done
  done
}

# Runs "$@" under an X server of its own. The server picks a free display itself
# (-displayfd), so checks that run at the same time never race for one, and takes any
# client, as the check of a system installation runs the program as nobody.
in_x() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1280x1024x24 3>"$ready" 2>/dev/null &
  local server=$! waited=0
  until [ -s "$ready" ]; do
    [ $waited -lt 100 ] || fail "Xvfb did not start"
    sleep 0.1
    waited=$((waited + 1))
  done
  local display status=0
  display=$(head -n 1 "$ready")
  rm -f "$ready"
  env -u XAUTHORITY DISPLAY=":$display" "$@" || status=$?
  kill "$server"
  wait "$server" || true
  return $status
}

# Focuses WINDOW and presses KEY until a window named like PATTERN shows; prints its id.
press_until() {
  local window=$1 key=$2 pattern=$3 tries
  for tries in 1 2 3 4 5 6; do
    # A focus that goes astray (the window unmapped under it) is pressed again.
    xdotool windowfocus --sync "$window" key "$key" 2>/dev/null || true
    if timeout 5 xdotool search --sync --onlyvisible --name "$pattern" | head -n 1; then
      return 0
    fi
  done
  return 1
}

# One X session: the quiz program started from ROOT/bin with the sample paper, help opened,
# the quiz started and one question answered. Run through in_x.
drive_vezu() {
  local root=$1 trace=$2
  unset QT_QPA_PLATFORM
  strace -f -s 4096 -o "$trace" -e trace=%file,execve "$root/bin/vezu" "$root/lib/vezu/Sample.qqq" &
  local pid=$!
  local setup quiz
  setup=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vezu$' | head -n 1) ||
    fail "the setup window did not appear"
  xdotool windowfocus --sync "$setup" key F1
  timeout 30 xdotool search --sync --onlyvisible --name '^Vezu Help$' >/dev/null ||
    fail "the help window did not appear"
  # The help window may take the focus after the setup window got it back, so Start is
  # pressed again until the quiz shows.
  quiz=$(press_until "$setup" ctrl+s '^Vezu - General Knowledge$') ||
    fail "the quiz on the sample paper did not start"
  xdotool windowfocus --sync "$quiz" key Tab space Tab space
  # The answer's sound is looked up beside the program; the countdown would answer too.
  local waited=0
  until grep -q "lib/vezu/Correct.wav" "$trace"; do
    [ $waited -lt 300 ] || fail "no answer sound was looked up"
    sleep 0.1
    waited=$((waited + 1))
  done
  # The program, not strace, which would wait for it.
  kill "$(pgrep -P "$pid")"
  wait "$pid" || true
}

check_run_vezu() {
  local root n=0
  for root in "$work/dest/usr" "$work/package/usr" "$work/prefix"; do
    n=$((n + 1))
    local folder trace="$work/vezu-trace-$n"
    folder=$(realpath "$root/lib/vezu")
    # Custom sounds on, and the two answer sounds beside the program.
    printf 'N\r\nY\r\n15\r\n' >"$folder/settings.dat"
    cp "$source_dir/share/sounds/CORRECT.wav" "$folder/Correct.wav"
    cp "$source_dir/share/sounds/WRONG.wav" "$folder/Wrong.wav"
    in_x "$0" drive_vezu "$work" "$root" "$trace"
    rm -f "$folder/settings.dat" "$folder/Correct.wav" "$folder/Wrong.wav"
    # What the program found, all in its folder although it was started from bin/.
    grep -q "openat(AT_FDCWD, \"$folder/libVezuHelp.so\", [^)]*) = [0-9]" "$trace" ||
      fail "the help viewer was not loaded from $folder"
    grep -q "openat(AT_FDCWD, \"$folder/settings.dat\", O_RDONLY) = [0-9]" "$trace" ||
      fail "settings.dat was not read from $folder"
    local reader
    reader=$(grep -E "^[0-9]+ +execve\(\"$folder/VezuHelpReader\", \[[^]]*\"$folder/help.chm\"\]" \
      "$trace" | head -n 1 | cut -d' ' -f1) || true
    [ -n "$reader" ] || fail "the help reader was not run on $folder/help.chm"
    grep -Eq "^$reader +\+\+\+ exited with 0 \+\+\+" "$trace" ||
      fail "the help reader failed on $folder/help.chm"
    grep -q "\"$folder/Wrong.wav\"" "$trace" || fail "the custom sounds were not looked at"
  done
}

drive_tallowick() {
  local root=$1
  unset QT_QPA_PLATFORM
  "$root/bin/tallowick" "$root/lib/vezu/Sample.qqq" &
  local pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name "^Tallowick - .*/lib/vezu/Sample.qqq$" >/dev/null ||
    fail "the editor did not open the sample paper"
  kill "$pid"
  wait "$pid" || true
}

check_run_tallowick() {
  local root
  for root in "$work/dest/usr" "$work/package/usr" "$work/prefix"; do
    in_x "$0" drive_tallowick "$work" "$root"
  done
}

# Ends the quiz program through File, Exit, which writes settings.dat when it may; the exit
# status must be 0 either way. Run through in_x, as the user given (root or nobody).
drive_exit() {
  local root=$1 user=$2
  unset QT_QPA_PLATFORM
  local run=()
  [ "$user" = root ] || run=(setpriv --reuid="$user" --regid=nogroup --clear-groups
    env HOME=/nonexistent XDG_RUNTIME_DIR=)
  "${run[@]}" "$root/bin/vezu" &
  local pid=$!
  local setup
  setup=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vezu$' | head -n 1) ||
    fail "the setup window did not appear for $user"
  # File, Exit, pressed again should the key go astray before the window takes it.
  local tries
  for tries in 1 2 3 4 5 6; do
    xdotool windowfocus --sync "$setup" key ctrl+x 2>/dev/null || true
    timeout 5 tail --pid="$pid" -f /dev/null && break
  done
  kill -0 "$pid" 2>/dev/null && fail "File, Exit did not end the quiz program for $user"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the quiz program ended with $status for $user"
}

# A system installation: the program folder belongs to root, so a user's run writes no
# settings.dat and still ends normally; root, who may write there, gets the file.
check_program_folder_writes() {
  local folder="$work/package/usr/lib/vezu"
  rm -f "$folder/settings.dat"
  in_x "$0" drive_exit "$work" "$work/package/usr" nobody
  [ ! -e "$folder/settings.dat" ] || fail "a user wrote settings.dat in a system installation"
  in_x "$0" drive_exit "$work" "$work/package/usr" root
  [ "$(cat "$folder/settings.dat")" = $'N\r\nN\r\n30\r' ] ||
    fail "root's File, Exit did not write the settings beside the program"
  rm -f "$folder/settings.dat"
}

command=$1
work=$2
shift 2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
case $command in
  setup) setup "$@" ;;
  cleanup) rm -rf "$work" ;;
  drive_*) "$command" "$@" ;;
  *) "check_$command" "$@" ;;
esac
echo "PASS: $command"
