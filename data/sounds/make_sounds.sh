#!/bin/sh
# Regenerates the prank, feedback and interface sounds in this folder from ffmpeg's signal
# generators alone (no samples): mono 16-bit PCM at 22050 Hz, bit-exact so the same ffmpeg gives
# the same bytes. The music loop comes from make_music.py beside it.
set -eu
cd "$(dirname "$0")"

# make NAME SECONDS FILTERGRAPH: the graph's output [out] becomes NAME.wav
make() {
  ffmpeg -hide_banner -loglevel error -y -filter_complex "$3" -map "[out]" -t "$2" \
    -ac 1 -ar 22050 -c:a pcm_s16le -fflags +bitexact -flags:a +bitexact -map_metadata -1 "$1.wav"
}

# Chair blast: a thump whose pitch drops from 170 Hz to 50 Hz, then a band of noise swelling and
# fading as the chair flies off.
make chair_blast 1.0 "
aevalsrc=exprs='0.9*sin(2*PI*(50*t+120*(1-exp(-12*t))/12))*exp(-7*t)':s=22050:d=1.0[thump];
aevalsrc=exprs='(2*random(0)-1)*pow(sin(PI*min(t/0.9,1)),2)*0.9':s=22050:d=1.0,
  highpass=f=250,lowpass=f=1400,lowpass=f=1400[whoosh];
[thump][whoosh]amix=inputs=2:normalize=0,afade=t=out:st=0.85:d=0.15[out]"

# Trousers: a slide whistle falling from 1400 Hz to 400 Hz with a wobble, plus a breath of air.
make pants_slide 0.8 "
aevalsrc=exprs='0.35*sin(2*PI*1400*(1-exp(-1.566*t))/1.566)':s=22050:d=0.8,vibrato=f=6:d=0.25[tone];
aevalsrc=exprs='0.05*(2*random(0)-1)':s=22050:d=0.8,highpass=f=2000[air];
[tone][air]amix=inputs=2:normalize=0,afade=t=in:d=0.03,afade=t=out:st=0.65:d=0.15[out]"

# Gas: low noise with a quick attack and a slow fade, fluttering at 26 Hz: a cartoon "pfff".
make gas_burst 0.9 "
aevalsrc=exprs='(2*random(0)-1)*min(t/0.04,1)*exp(-2.5*t)*2.2':s=22050:d=0.9,
  lowpass=f=900,lowpass=f=900,highpass=f=80,tremolo=f=26:d=0.6,afade=t=out:st=0.75:d=0.15[out]"

# Audience: six "ha"s on a falling pitch, each a short vowel-like burst of four harmonics.
make audience_laugh 1.2 "
aevalsrc=exprs='0.5*pow(sin(PI*mod(t*5,1)),3)*exp(-0.8*t)*(sin(2*PI*(320*t-35*t*t))+0.6*sin(4*PI*(320*t-35*t*t))+0.35*sin(6*PI*(320*t-35*t*t))+0.2*sin(8*PI*(320*t-35*t*t)))':s=22050:d=1.2,
  vibrato=f=9:d=0.15,lowpass=f=3000,afade=t=out:st=1.05:d=0.15[out]"

# Win: a bright rising arpeggio C5 E5 G5 C6, each note ringing on under the next.
make win_jingle 1.1 "
aevalsrc=exprs='0.3*(
  gte(t,0.00)*exp(-5*(t-0.00))*(sin(2*PI*523.25*(t-0.00))+0.3*sin(4*PI*523.25*(t-0.00)))+
  gte(t,0.12)*exp(-5*(t-0.12))*(sin(2*PI*659.25*(t-0.12))+0.3*sin(4*PI*659.25*(t-0.12)))+
  gte(t,0.24)*exp(-5*(t-0.24))*(sin(2*PI*783.99*(t-0.24))+0.3*sin(4*PI*783.99*(t-0.24)))+
  gte(t,0.36)*exp(-3*(t-0.36))*(sin(2*PI*1046.50*(t-0.36))+0.3*sin(4*PI*1046.50*(t-0.36)))
)':s=22050:d=1.1,afade=t=in:d=0.005,afade=t=out:st=0.95:d=0.15[out]"

# The framework's interface sounds, one per sound type of the sound manager, in its order.
# Tick-tock: two short wooden clicks, high then low.
make tick_tock 0.5 "
aevalsrc=exprs='0.6*(lt(t,0.03)*sin(2*PI*1800*t)*exp(-90*t)+gte(t,0.25)*lt(t,0.28)*sin(2*PI*1300*(t-0.25))*exp(-90*(t-0.25)))':s=22050:d=0.5[out]"
# Button: a soft, short pop.
make button 0.12 "
aevalsrc=exprs='0.55*sin(2*PI*(900*t-1800*t*t))*exp(-35*t)':s=22050:d=0.12,afade=t=out:st=0.09:d=0.03[out]"
# Flap: a puff of filtered noise fluttering at 18 Hz.
make flap 0.35 "
aevalsrc=exprs='(2*random(0)-1)*exp(-9*t)*0.8':s=22050:d=0.35,lowpass=f=1500,tremolo=f=18:d=0.8[out]"
# Ring: a bell of three inharmonic partials.
make ring 1.0 "
aevalsrc=exprs='0.3*exp(-3*t)*(sin(2*PI*1318*t)+0.6*sin(2*PI*2637*t)+0.3*sin(2*PI*3520*t))':s=22050:d=1.0,afade=t=out:st=0.85:d=0.15[out]"
# Slide: a whistle rising from 500 Hz to 1500 Hz, for looping while something moves.
make slide 0.6 "
aevalsrc=exprs='0.3*sin(2*PI*(500*t+833*t*t))':s=22050:d=0.6,afade=t=in:d=0.02,afade=t=out:st=0.55:d=0.05[out]"
# Wall: a dull thud.
make wall 0.3 "
aevalsrc=exprs='0.9*sin(2*PI*(90*t-60*t*t))*exp(-14*t)':s=22050:d=0.3,lowpass=f=600[out]"

# The play screen's feedback.
# Target touched: a bright pop rising from 700 Hz, with its octave.
make target_on 0.25 "
aevalsrc=exprs='min(t/0.003,1)*exp(-16*t)*(0.5*sin(2*PI*(700*t+1400*t*t))+0.2*sin(4*PI*(700*t+1400*t*t)))':s=22050:d=0.25,afade=t=out:st=0.2:d=0.05[out]"
# Target lost: a softer blip falling from 800 Hz to under 400.
make target_off 0.3 "
aevalsrc=exprs='min(t/0.003,1)*exp(-10*t)*0.42*sin(2*PI*(800*t-700*t*t))':s=22050:d=0.3,lowpass=f=2500,afade=t=out:st=0.24:d=0.06[out]"
# Knob grabbed: a soft, short wooden tick.
make knob_grab 0.08 "
aevalsrc=exprs='min(t/0.002,1)*exp(-60*t)*0.35*(sin(2*PI*520*t)+0.3*sin(2*PI*1310*t))':s=22050:d=0.08,lowpass=f=2200[out]"
# A loss: a muted horn falling G4, F#4, F4, then a long E4 that wobbles (the cartoon "wah-wah");
# each note swells in and out over a few hundredths of a second, so none clicks.
make lose 1.7 "
aevalsrc=exprs='0.32*(
  gte(t,0.00)*lt(t,0.28)*min(t/0.02,1)*min((0.28-t)/0.04,1)*(sin(2*PI*392*t)+0.5*sin(6*PI*392*t)+0.25*sin(10*PI*392*t))+
  gte(t,0.32)*lt(t,0.60)*min((t-0.32)/0.02,1)*min((0.60-t)/0.04,1)*(sin(2*PI*370*t)+0.5*sin(6*PI*370*t)+0.25*sin(10*PI*370*t))+
  gte(t,0.64)*lt(t,0.92)*min((t-0.64)/0.02,1)*min((0.92-t)/0.04,1)*(sin(2*PI*349*t)+0.5*sin(6*PI*349*t)+0.25*sin(10*PI*349*t))+
  gte(t,0.96)*min((t-0.96)/0.02,1)*exp(-1.2*(t-0.96))*(sin(2*PI*(330*t+4*sin(2*PI*5*t)))+0.5*sin(6*PI*(330*t+4*sin(2*PI*5*t)))+0.25*sin(10*PI*(330*t+4*sin(2*PI*5*t)))))':s=22050:d=1.7,
  lowpass=f=1400,afade=t=out:st=1.5:d=0.2[out]"
