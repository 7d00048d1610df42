#!/usr/bin/env bash
# Writes the Traditional Chinese table from the Simplified one with OpenCC (Taiwan standard
# characters). Run it after every change to the Simplified table and commit both.
set -euo pipefail
folder="$(cd "$(dirname "$0")/.." && pwd)/content/Language/translations"
# OpenCC's phrase table spells "backpack" 揹包; players know the game's backpack as 背包.
opencc -c s2tw.json -i "$folder/Chinese (Simplified).csv" | sed 's/揹包/背包/g' >"$folder/Chinese (Traditional).csv"
