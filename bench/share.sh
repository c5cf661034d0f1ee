#!/usr/bin/env bash
# The share benchmark on a local folder and then through the test file server, which it
# starts for itself (scripts/services/samba.sh) and stops after.
#
#     bench/share.sh [BUILD_FOLDER] [BENCHMARK OPTIONS...]      (default: build)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
shift || true

"$build/bench/share_bench" "$@"

source "$here/scripts/services/samba.sh"
start_samba
trap stop_samba EXIT
if [[ -z ${VEZU_SHARE_A:-} ]]; then
  echo "share.sh: the test file server did not start; only the local figures above" >&2
  exit 1
fi
"$build/bench/share_bench" "$@"
