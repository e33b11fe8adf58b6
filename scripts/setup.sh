#!/usr/bin/env bash
# Installs what the build, the program and its tests need on a Debian machine.
# Only packages that are missing are installed, so a second run does nothing.
set -euo pipefail

packages=(
  build-essential g++ cmake pkg-config
  libgtest-dev googletest
  qt6-base-dev qt6-qpa-plugins libqt6opengl6-dev libgl-dev
  libcups2-dev
  fontconfig fonts-noto-cjk
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then
    sudo=(sudo)
  else
    echo "setup: these packages are missing and this is not root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
# Let the new CJK font be found at once.
fc-cache -f >/dev/null 2>&1 || true
