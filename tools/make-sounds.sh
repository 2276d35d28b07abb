#!/usr/bin/env bash
# Regenerates the start-up and shut-down chimes of the bundled skins:
# palomir-drawdata synthesises them as WAV files, lame encodes them to MP3 in DATA.
#
#   tools/make-sounds.sh [path/to/palomir-drawdata] [path/to/DATA]
#
# Needs lame (apt-get install -y lame). Only needed to regenerate; the MP3 files are committed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
tool="${1:-$here/../build-data/bin/palomir-drawdata}"
data="${2:-$here/../DATA}"

if ! command -v lame >/dev/null; then
    echo "make-sounds.sh: lame is missing (apt-get install -y lame)" >&2
    exit 1
fi
if [ ! -x "$tool" ]; then
    echo "make-sounds.sh: $tool not found; build the palomir-drawdata target first" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$tool" --sounds "$work"

# Mono, 96 kbit/s: short chimes stay small. --noreplaygain and -t keep the files free of
# anything that would change from one run to the next.
find "$work" -name '*.wav' | sort | while read -r wav; do
    rel="${wav#"$work"/}"
    mp3="$data/${rel%.wav}.mp3"
    mkdir -p "$(dirname "$mp3")"
    lame --quiet -m m -b 96 --noreplaygain -t "$wav" "$mp3"
    echo "$mp3"
done
