# `make run` starts the game, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing.
BUILD ?= build
JOBS ?= $(shell nproc)
# CI builds with WERROR=ON: a warning fails its build.
WERROR ?= OFF

.PHONY: run test deps configure game build bench clean
# Quiet builds: no make[N] directory lines from CMake's makefiles.
MAKEFLAGS += --no-print-directory

run: game
	@./scripts/run-game $(BUILD)/mizunara9

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	@./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=$(WERROR)

# The program and its cut fonts, nothing else.
game: configure
	cmake --build $(BUILD) --target mizunara9 -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

bench:
	@./scripts/install-deps --bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./scripts/bench-all build-bench

clean:
	rm -rf $(BUILD) build-asan build-bench
