# Thin wrapper over CMake: installs what is missing, configures, builds, runs and tests.
BUILD     ?= build
SAN_BUILD ?= build-san
PREFIX    ?= /usr/local
CMAKE_GEN := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-main test-san san bench install package format clean

all: build

deps:
	@./scripts/deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN)

$(SAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZVL_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# The launcher keeps launcher.cfg in the folder it starts in: run it from run/.
run: build
	mkdir -p run
	cd run && $(abspath $(BUILD))/src/launcher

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
	$(BUILD)/bench/bench_launch
	bench/startup_bench.sh $(BUILD)/bench/bench_startup $(BUILD)/src/launcher $(BUILD)/bench/bare_dialog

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
