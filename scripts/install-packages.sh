#!/usr/bin/env bash
# Installs the Debian packages the build, the tools and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libsdl2-dev libexpat1-dev liblzma-dev libpng-dev libturbojpeg0-dev libstb-dev
    libgtest-dev libbenchmark-dev
    libcairo2-dev libfreetype-dev libvorbis-dev fonts-dejavu-core
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
