#!/bin/bash
# Cold start, fresh home each run: process start to the splash mapped and to the contents
# window after Launch, against KWordQuiz to its main window mapped. The runs alternate;
# medians and ratios are printed.
#
#   bench/cold_start.sh [runs] [path of hosewise]     (default 9 runs, build/release-bench)
#
# KWordQuiz and xdotool are installed for this measurement only (not by install-deps).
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
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi
[ -x "$hosewise" ] || { echo "no program at $hosewise (build build/release-bench first)"; exit 1; }
bank="$(dirname "$hosewise")/KT9D.rsd"
[ -f "$bank" ] || { echo "no supplied bank beside the program: $bank"; exit 1; }

watch=$(mktemp -d)/mapwatch
cc -O2 -o "$watch" "$here/mapwatch.c" -lX11

fresh_home() {
  local home
  home=$(mktemp -d)
  mkdir -p "$home/Documents/Larkspoint Data"
  cp "$bank" "$home/Documents/Larkspoint Data/KT9D.rsd"
  echo "$home"
}

splash=(); contents=(); launch=(); kwq=()
for ((r = 1; r <= runs; r++)); do
  home=$(fresh_home)
  # The Launch button's middle, in the splash's own coordinates.
  out=$(cd "$home" && env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" "$watch" --click 74 595 -- "$hosewise")
  rm -rf "$home"
  s=$(awk '/^map/ {print $2; exit}' <<<"$out")
  c=$(awk '/^map/ {n++; if (n == 2) print $2}' <<<"$out")
  k=$(awk '/^click/ {print $2}' <<<"$out")
  [ -n "$s" ] && [ -n "$c" ] || { echo "hosewise run $r failed:"; echo "$out"; exit 1; }
  splash+=("$s"); contents+=("$c"); launch+=("$(awk -v c="$c" -v k="$k" 'BEGIN {printf "%.1f", c - k}')")

  home=$(fresh_home)
  out=$(cd "$home" && env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" "$watch" -- kwordquiz)
  rm -rf "$home"
  q=$(awk '/^map/ {print $2; exit}' <<<"$out")
  [ -n "$q" ] || { echo "kwordquiz run $r failed:"; echo "$out"; exit 1; }
  kwq+=("$q")
  echo "run $r: hosewise splash ${s} ms, contents ${c} ms (Launch to contents ${launch[-1]} ms); kwordquiz ${q} ms"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {if (NR % 2) print a[(NR + 1) / 2]; else printf "%.1f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
ms=$(median "${splash[@]}"); mc=$(median "${contents[@]}"); ml=$(median "${launch[@]}"); mk=$(median "${kwq[@]}")
echo "MEDIANS over $runs runs (fresh home each):"
echo "  hosewise start to splash mapped         $ms ms   ratio to kwordquiz $(awk -v a="$ms" -v b="$mk" 'BEGIN {printf "%.2f", a / b}')"
echo "  hosewise start to contents after Launch $mc ms   (Launch click to contents mapped $ml ms)"
echo "  kwordquiz start to main window mapped   $mk ms"
