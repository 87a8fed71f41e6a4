#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test,
# asking apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config make
  qt6-base-dev qt6-qpa-plugins libgl-dev     # windows, drawing, headless shots
  libfluidsynth-dev libasound2-dev timgm6mb-soundfont  # music: synthesizer, sound output, General MIDI sounds
  libpulse-dev                                # music: asking whether a sound server answers
  pulseaudio pulseaudio-utils sox             # the sound check: a private server, its recording, its level
  locales                                     # the font check under a Japanese and an English locale
  abcmidi                                     # tunes: ABC sources to MIDI files
  fonts-ipafont-gothic                        # the screens' Japanese font
  fonts-dejavu-extra                          # the screens' font in English (DejaVu Sans Condensed)
  libicu-dev                                  # the rules of Japanese lines (where a row may start)
  libmecab-dev mecab-ipadic-utf8              # the build's morphological analyser: where a text's phrases end
  libgtest-dev libbenchmark-dev               # tests and benchmarks
  xvfb xdotool x11-utils python3              # the desktop checks: a private display, a player's clicks
  scdoc gzip man-db                           # the manual pages, and their check in a terminal
  dpkg-dev fakeroot file lintian              # the Debian package: make deb, and its check
  diffoscope-minimal faketime                 # the package built twice, days apart, is the same bytes
  desktop-file-utils appstream                # checks of the launcher and the store metadata
  xvfb xdotool x11-utils                      # the desktop game played under a private X server
  x11-xserver-utils                           # xset: the keyboard check holds keys with auto-repeat on
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
