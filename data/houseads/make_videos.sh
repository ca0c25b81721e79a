#!/bin/sh
# Regenerates the promoted games' videos in this folder from ffmpeg's own generators (no footage):
# 2 s, 160x90, 15 frames a second, VP8 in WebM, a few kilobytes each.
set -eu
cd "$(dirname "$0")"

# make NAME FILTERGRAPH: the graph's output [out] becomes NAME.webm
make() {
  ffmpeg -hide_banner -loglevel error -y -filter_complex "$2" -map "[out]" -t 2 -r 15 \
    -c:v libvpx -b:v 60k -auto-alt-ref 0 -fflags +bitexact -flags:v +bitexact -map_metadata -1 "$1.webm"
}

# Paper plane: a white dart crossing a sky gradient.
make paper_plane "
gradients=s=160x90:c0=0x3a7bd5:c1=0x9fd3ff:d=2:speed=0.01[sky];
color=c=white:s=24x10:d=2[plane];
[sky][plane]overlay=x='-24+t*92':y='40+10*sin(t*4)'[out]"

# Marble run: an orange ball rolling over green stripes.
make marble_run "
color=c=0x2e7d32:s=160x90:d=2,drawbox=y=30:w=160:h=8:c=0x66bb6a:t=fill,drawbox=y=60:w=160:h=8:c=0x66bb6a:t=fill[ground];
color=c=0xff9800:s=14x14:d=2[ball];
[ground][ball]overlay=x='t*73':y='38+abs(20*sin(t*3))'[out]"
