#!/usr/bin/env bash
# Writes the Traditional Chinese table from the Simplified one with OpenCC (Taiwan standard
# characters). Run it after every change to the Simplified table and commit both.
set -euo pipefail
folder="$(cd "$(dirname "$0")/.." && pwd)/content/Language/translations"
# OpenCC converts characters, not usage; the words below are how players in Taiwan read them:
# the game's backpack 背包 (not 揹包), save 儲存, menu 選單, heal 回復, through 透過, tutorial 教學, corner
# quotes. The rest mend OpenCC's choice of character in a few phrases.
usage=(
  -e 's/揹包/背包/g' -e 's/保存/儲存/g' -e 's/菜單/選單/g' -e 's/回覆/回復/g' -e 's/通過背包/透過背包/g' -e 's/教程/教學/g'
  -e 's/“/「/g' -e 's/”/」/g'
  -e 's/手裡劍/手裏劍/g' -e 's/復讀器/複讀器/g' -e 's/維羅裡德/維羅里德/g' -e 's/對摺/對折/g' -e 's/眯眼/瞇眼/g'
  -e 's/東西里/東西裡/g'
)
opencc -c s2tw.json -i "$folder/Chinese (Simplified).csv" | sed "${usage[@]}" >"$folder/Chinese (Traditional).csv"
