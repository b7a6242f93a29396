#!/bin/bash
# Cold start, fresh home and runtime folder each run: process start to the splash mapped,
# Launch clicked as soon as the splash maps, and the contents window mapped after it,
# against KWordQuiz to its main window mapped. The runs alternate; medians and ratios
# are printed, with each run's processor time (user + system of the program).
#
#   bench/cold_start.sh [runs] [path of hosewise]     (default 9 runs, build/release-bench)
#
# KWordQuiz is installed for this measurement only (not by install-deps); the click is
# sent through the X test extension (libXtst, present with every X server install).
# Without a display the script runs itself under xvfb-run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-9}"
hosewise="${2:-$here/../build/release-bench/app/hosewise}"
hosewise="$(realpath "$hosewise")"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$runs" "$hosewise"
fi
need=()
command -v kwordquiz >/dev/null || need+=(kwordquiz)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi
[ -x "$hosewise" ] || { echo "no program at $hosewise (build build/release-bench first)"; exit 1; }
bank="$(dirname "$hosewise")/KT9D.rsd"
[ -f "$bank" ] || { echo "no supplied bank beside the program: $bank"; exit 1; }

watch=$(mktemp -d)/mapwatch
cc -O2 -o "$watch" "$here/mapwatch.c" -lX11 -l:libXtst.so.6

fresh_home() {
  local home
  home=$(mktemp -d)
  mkdir -p "$home/Documents/Larkspoint Data" "$home/run"
  chmod 700 "$home/run"
  cp "$bank" "$home/Documents/Larkspoint Data/KT9D.rsd"
  echo "$home"
}

splash=(); contents=(); launch=(); kwq=(); hcpu=(); kcpu=()
for ((r = 1; r <= runs; r++)); do
  home=$(fresh_home)
  # The Launch button's middle, in the splash's own coordinates.
  out=$(cd "$home" && env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" "$watch" --click 74 595 -- "$hosewise")
  rm -rf "$home"
  s=$(awk '/^map/ {print $2; exit}' <<<"$out")
  c=$(awk '/^map/ {n++; if (n == 2) print $2}' <<<"$out")
  k=$(awk '/^click/ {print $2}' <<<"$out")
  [ -n "$s" ] && [ -n "$c" ] || { echo "hosewise run $r failed:"; echo "$out"; exit 1; }
  splash+=("$s"); contents+=("$c"); launch+=("$(awk -v c="$c" -v k="$k" 'BEGIN {printf "%.1f", c - k}')")
  hcpu+=("$(awk '/^cpu/ {print $2}' <<<"$out")")

  home=$(fresh_home)
  out=$(cd "$home" && env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" "$watch" -- kwordquiz)
  rm -rf "$home"
  q=$(awk '/^map/ {print $2; exit}' <<<"$out")
  [ -n "$q" ] || { echo "kwordquiz run $r failed:"; echo "$out"; exit 1; }
  kwq+=("$q")
  kcpu+=("$(awk '/^cpu/ {print $2}' <<<"$out")")
  echo "run $r: hosewise splash ${s} ms, contents ${c} ms (Launch to contents ${launch[-1]} ms), ${hcpu[-1]} ms CPU;" \
       "kwordquiz ${q} ms, ${kcpu[-1]} ms CPU"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {if (NR % 2) print a[(NR + 1) / 2]; else printf "%.1f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
ms=$(median "${splash[@]}"); mc=$(median "${contents[@]}"); ml=$(median "${launch[@]}"); mk=$(median "${kwq[@]}")
mhc=$(median "${hcpu[@]}"); mkc=$(median "${kcpu[@]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "MEDIANS over $runs runs (fresh home and runtime folder each):"
echo "  hosewise start to splash mapped         $ms ms   ratio to kwordquiz $(ratio "$ms" "$mk")"
echo "  hosewise start to contents after Launch $mc ms   ratio to kwordquiz $(ratio "$mc" "$mk")"
echo "  hosewise Launch click to contents       $ml ms"
echo "  kwordquiz start to main window mapped   $mk ms"
echo "  processor time to the end of the run    hosewise $mhc ms, kwordquiz $mkc ms"
