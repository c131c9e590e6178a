# Thin wrapper over CMake: installs what is missing, configures, builds, runs and tests.
BUILD     ?= build
SAN_BUILD ?= build-san
PREFIX    ?= /usr/local
PROGRAM   := zarn-velmire-launcher
# Our own builds treat warnings as errors; a plain CMake build (a packager's) does not.
CMAKE_GEN := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVL_WERROR=ON

.PHONY: all deps deps-program build run test test-main test-san san bench install package format clean

all: build

deps:
	@./scripts/deps.sh

deps-program:
	@./scripts/deps.sh program

$(SAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZVL_SANITIZE=ON

# $(BUILD) with its tests; a folder that `make run` set up without them gets them now.
build: deps
	grep -qsx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt && [ -f $(BUILD)/build.ninja ] || \
		cmake -S . -B $(BUILD) $(CMAKE_GEN) -DBUILD_TESTING=ON
	cmake --build $(BUILD)

# Only the program, and only what building it needs; started from run/, which git ignores, so
# that a launcher.cfg put there makes a portable set-up of its own.
run: deps-program
	[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) $(CMAKE_GEN) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) --target $(PROGRAM)
	mkdir -p run
	cd run && $(abspath $(BUILD))/src/$(PROGRAM)

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j2

# The same suite under AddressSanitizer + UndefinedBehaviorSanitizer, plus the bounded fuzz runs.
san: deps $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD)

test-san: san
	cd $(SAN_BUILD) && ctest --output-on-failure -j2

test: test-main test-san

# The benchmarks, on the normal (optimised) build; the start benchmark on its own Xvfb.
bench: build
	$(BUILD)/bench/bench_demo_chunks
	$(BUILD)/bench/bench_demos_dialog
	$(BUILD)/bench/bench_wad_maps
	$(BUILD)/bench/bench_settings_load
	$(BUILD)/bench/bench_preview
	$(BUILD)/bench/bench_find_iwads
	$(BUILD)/bench/bench_launch
	bench/startup_bench.sh $(BUILD)/bench/bench_startup $(BUILD)/src/$(PROGRAM) \
		$(BUILD)/bench/main_window_floor $(BUILD)/bench/bare_dialog

# The program, its desktop entry, icons and metainfo under $(PREFIX) (DESTDIR is honoured).
install: build
	cmake --install $(BUILD) --prefix $(abspath $(PREFIX))

# A Debian package in $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
