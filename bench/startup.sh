#!/usr/bin/env bash
# Whole-process start-up: the time from exec to the first window mapped and to its first frame
# (the first drawing into it, when it shows what it holds), and the resident memory at each,
# for a bare Qt window (the floor), Vezu's setup window built of Qt's widgets alone
# (bench/QtSetupWindow: what Qt itself costs for that window), Tallowick and Vezu, Vezu
# started in folders of 0, 1,000 and 20,000 papers (with a hundredth as many subfolders). The runs interleave, so that a
# change in the machine's load touches every program alike; medians count.
#
#     bench/startup.sh [BUILD_FOLDER] [RUNS]      (defaults: build, 9)
#
# Without a display it starts an Xvfb server of its own (at a number the server itself finds
# free, since other runs may start servers at the same time); a PulseAudio server of its own
# runs too, as a desktop would have one (scripts/test-services).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-9}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vezu-startup.XXXXXX")
xvfb_pid=
cleanup() {
  stop_test_services >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
  DISPLAY=:$(cat "$scratch/display")
  export DISPLAY
fi

# shellcheck source=scripts/test-services
source "$here/scripts/test-services"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_test_services >/dev/null

make_folder() {  # make_folder PAPERS: a folder of so many papers, a hundredth as many subfolders
  local folder="$scratch/papers$1" k
  mkdir -p "$folder"
  (
    cd "$folder"
    for ((k = 0; k < $1; k++)); do
      printf '[Main]\r\nTopic=Bench\r\nQuestions=1\r\n' >"paper$k.qqq"
    done
    for ((k = 0; k < $1 / 100; k++)); do mkdir "folder$k"; done
  )
  echo "$folder"
}

watch="$build/bench/start_watch"
cases=(bare qtsetup tallowick vezu0 vezu1000 vezu20000)
declare -A folder=([bare]="$scratch" [qtsetup]="$scratch" [tallowick]="$scratch")
declare -A program=([bare]="$build/bench/BareWindow" [qtsetup]="$build/bench/QtSetupWindow"
  [tallowick]="$build/bin/Tallowick")
for n in 0 1000 20000; do
  folder[vezu$n]=$(make_folder $n)
  program[vezu$n]="$build/bin/Vezu"
done

# A first start of each warms the page cache; it does not count.
for c in "${cases[@]}"; do (cd "${folder[$c]}" && "$watch" "${program[$c]}" >/dev/null); done
for ((r = 0; r < runs; r++)); do
  for c in "${cases[@]}"; do
    (cd "${folder[$c]}" && "$watch" "${program[$c]}") | sed "s/^/$c /"
  done
done >"$scratch/runs.txt"

# Medians, and ratios against the bare window of the same run.
awk -v runs="$runs" '
  function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
      t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
    }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  { n[$1]++; for (f = 2; f <= 5; f++) v[$1, f, n[$1]] = $f }
  END {
    split("bare qtsetup tallowick vezu0 vezu1000 vezu20000", order, " ")
    split("bare Qt window|setup window, Qt only|Tallowick|Vezu, 0 papers|Vezu, 1,000 papers|" \
          "Vezu, 20,000 papers", label, "|")
    for (i = 1; i <= 6; i++) {
      c = order[i]
      for (f = 2; f <= 5; f++) {
        for (k = 1; k <= n[c]; k++) a[k] = v[c, f, k]
        m[c, f] = median(a, n[c])
      }
    }
    printf "%d interleaved runs, medians; ratios against the bare window\n", runs
    printf "%-22s %8s %8s %8s %8s %7s %7s %7s %7s\n", "program", "map ms", "map MB",
           "frame ms", "frame MB", "map", "RSS", "frame", "RSS"
    for (i = 1; i <= 6; i++) {
      c = order[i]
      printf "%-22s %8.1f %8.1f %8.1f %8.1f %7.2f %7.2f %7.2f %7.2f\n", label[i], m[c, 2],
             m[c, 3] / 1024, m[c, 4], m[c, 5] / 1024, m[c, 2] / m["bare", 2],
             m[c, 3] / m["bare", 3], m[c, 4] / m["bare", 4], m[c, 5] / m["bare", 5]
    }
    printf "Vezu in 20,000 papers / in an empty folder: map %.2f, frame %.2f\n",
           m["vezu20000", 2] / m["vezu0", 2], m["vezu20000", 4] / m["vezu0", 4]
  }' "$scratch/runs.txt"
