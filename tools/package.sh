#!/usr/bin/env bash
# Sets up, builds and makes the game's Debian package in a build tree of its own (build-package/),
# compiled with Debian's hardening flags; the package is written to the current folder:
#   tools/package.sh            then: sudo apt install ./mofuta_VERSION_amd64.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="${MOFUTA_PACKAGE_BUILD_DIR:-$root/build-package}"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Only what the package holds is built (not the tests and benchmarks), and cpack builds no more.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target package_files
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >/dev/null
deb=$(ls "$build"/package/mofuta_*.deb)
cp "$deb" .
echo "package.sh: $(basename "$deb") (install it with: sudo apt install ./$(basename "$deb"))"
