#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need,
# only those that are missing. Runs apt-get as root (directly, or through sudo).
set -euo pipefail

packages=(
	build-essential g++ clang cmake ninja-build pkg-config python3
	libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
	libspng-dev libturbojpeg0-dev libjpeg62-turbo-dev libopenexr-dev libopenjp2-7-dev libstb-dev
	libgtk-3-dev xvfb xauth xdotool
	libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
	if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
		missing+=("$package")
	fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
	command -v sudo >/dev/null || { echo "setup: root is needed to install ${missing[*]}" >&2; exit 1; }
	as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
