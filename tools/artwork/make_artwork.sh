#!/bin/sh
# Rebuilds the artwork under res/art/ (title pictures and icon) from make_artwork.cpp.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(make_artwork CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(make_artwork $top/tools/artwork/make_artwork.cpp)
target_link_libraries(make_artwork PRIVATE Qt6::Gui)
CMAKE
cmake -S "$work" -B "$work/build" -G Ninja >/dev/null
cmake --build "$work/build" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/build/make_artwork" "$top/res/art"
