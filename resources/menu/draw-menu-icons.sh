#!/bin/bash
# Draws the program's own 20 x 20 menu pictures (used where the desktop theme has none).
# Run in this folder; needs ImageMagick's convert.
set -euo pipefail
icon() {  # icon NUMBER DRAW-ARGUMENTS...
  local number=$1
  shift
  convert -size 20x20 xc:none "$@" "PNG32:$(printf '%02d' "$number").png"
}
page=(-fill white -stroke '#404040' -draw "rectangle 3,1 16,18")
graph_dots=(-fill navy -stroke navy -draw "circle 6,6 8,6" -draw "circle 13,13 15,13" -draw "line 6,6 13,13")
grid=(-fill white -stroke '#404040' -draw "rectangle 2,2 17,17" -draw "line 2,7 17,7" -draw "line 2,12 17,12" -draw "line 7,2 7,17" -draw "line 12,2 12,17")
printer=(-fill '#c0c0c0' -stroke '#404040' -draw "rectangle 1,8 18,15" -fill white -draw "rectangle 5,2 14,8" -draw "rectangle 5,13 14,18")
floppy=(-fill '#2050c0' -stroke '#102060' -draw "rectangle 2,2 17,17" -fill white -draw "rectangle 5,2 14,8" -fill '#d0d0d0' -draw "rectangle 5,12 14,17")
folder=(-fill '#f0c040' -stroke '#806010' -draw "polygon 1,5 7,5 9,7 18,7 18,17 1,17")
icon 0 "${page[@]}" "${graph_dots[@]}"
icon 1 "${printer[@]}" -stroke navy -draw "line 7,4 12,4" -draw "line 7,6 12,6"
icon 2 "${folder[@]}" -fill '#ffe080' -draw "polygon 4,10 19,10 16,17 1,17"
icon 3 "${floppy[@]}"
icon 4 "${floppy[@]}" -stroke '#c02020' -strokewidth 2 -draw "line 11,17 18,10"
icon 5 -fill white -stroke '#404040' -draw "rectangle 1,2 18,17" -fill '#2050c0' -draw "rectangle 1,2 18,5" \
  -stroke '#d02020' -strokewidth 2 -draw "line 6,8 13,15" -draw "line 13,8 6,15"
icon 6 -fill none -stroke '#d02020' -strokewidth 2 -draw "arc 3,3 17,17 -60,240" -draw "line 10,1 10,9"
icon 7 "${folder[@]}"
icon 8 -fill '#f0c040' -stroke '#604000' -draw "polygon 3,17 5,12 15,2 18,5 8,15" -fill '#404040' -draw "polygon 3,17 5,12 8,15"
icon 9 -fill none -stroke '#20a020' -strokewidth 3 -draw "polyline 3,10 8,15 17,4"
icon 10 -fill navy -stroke navy -strokewidth 2 -draw "line 2,17 14,5" -strokewidth 1 -draw "polygon 18,1 9,4 15,10"
icon 11 "${page[@]}" -fill '#f0c040' -stroke '#604000' -draw "polygon 6,16 7,12 14,5 16,7 9,14"
icon 12 -fill navy -stroke navy -draw "circle 4,4 6,4" -draw "circle 15,4 17,4" -draw "circle 10,15 12,15" \
  -draw "line 4,4 15,4" -draw "line 15,4 10,15" -draw "line 10,15 4,4"
icon 13 -fill '#a0d0ff' -stroke '#404040' -draw "rectangle 1,3 18,16" -fill '#20a020' -stroke none \
  -draw "polygon 2,15 7,8 11,13 14,10 17,15" -fill '#f0e040' -draw "circle 14,6 15,7"
icon 14 "${grid[@]}" -fill '#ffffff' -stroke '#2050c0' -draw "rectangle 9,9 19,19"
icon 15 -fill '#2050c0' -stroke none -draw "rectangle 1,8 18,12" -fill '#f0c040' -stroke '#806010' \
  -draw "circle 10,10 15,10" -fill '#806010' -stroke none -draw "rectangle 9,7 11,13"
icon 16 -fill '#2050c0' -stroke '#102060' -draw "circle 10,10 10,1" -fill white -stroke white \
  -font DejaVu-Sans-Bold -pointsize 14 -gravity center -annotate +0+0 '?'
icon 17 -fill none -stroke '#20a020' -strokewidth 2 -draw "line 10,3 4,16" -draw "line 10,3 16,16" -draw "line 10,3 10,16" \
  -fill navy -stroke navy -strokewidth 1 -draw "circle 10,3 12,3" -draw "circle 4,16 6,16" -draw "circle 16,16 18,16"
icon 18 -fill none -stroke '#d02020' -strokewidth 2 -draw "polyline 3,16 9,6 16,12" \
  -fill navy -stroke navy -strokewidth 1 -draw "circle 3,16 5,16" -draw "circle 9,6 11,6" -draw "circle 16,12 18,12"
icon 19 -fill black -stroke none -draw "circle 6,6 9,6" -fill red -draw "circle 14,6 17,6" -fill '#00c030' -draw "circle 10,14 13,14"
icon 20 -fill '#2050c0' -stroke none -draw "polygon 1,7 12,7 12,3 19,10 12,17 12,13 1,13"
icon 21 -fill none -stroke '#404040' -draw "rectangle 1,1 18,18" "${graph_dots[@]}"
icon 22 -fill none
icon 23 -fill none -stroke navy -strokewidth 2 -draw "line 2,17 17,2" -stroke '#d02020' -draw "line 12,2 17,7"
icon 24 "${grid[@]}" -fill '#2050c0' -stroke none -draw "rectangle 8,8 11,11"
icon 25 "${grid[@]}" -fill '#f0c040' -stroke '#806010' -draw "circle 14,14 18,14"
icon 26 "${printer[@]}" "${graph_dots[@]}"
icon 27 -fill white -stroke '#404040' -draw "rectangle 1,1 12,14" -draw "rectangle 7,5 18,18" \
  -fill navy -stroke navy -draw "circle 10,9 11,9" -draw "circle 15,15 16,15" -draw "line 10,9 15,15"
undo_arrow=(-fill none -stroke '#2050c0' -strokewidth 2 -draw "path 'M 6,7 L 12,7 A 5,5 0 0 1 12,17 L 7,17'"
  -fill '#2050c0' -strokewidth 1 -draw "polygon 1,7 7,2 7,12")
icon 28 "${undo_arrow[@]}"
icon 29 "${undo_arrow[@]}" -flop
icon 30 "${page[@]}" -fill navy -stroke none -draw "rectangle 5,4 6,5" -draw "rectangle 5,8 6,9" \
  -draw "rectangle 5,12 6,13" -fill '#d02020' -draw "rectangle 5,16 6,17" -stroke '#404040' \
  -draw "line 8,4 14,4" -draw "line 8,8 14,8" -draw "line 8,12 14,12" -stroke '#d02020' -draw "line 8,16 14,16"
