# `make run` starts the game, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing.
BUILD ?= build
JOBS ?= $(shell nproc)
# CI builds with WERROR=ON: a warning fails its build.
WERROR ?= OFF

.PHONY: run test deps build bench clean

run: build
	@./scripts/run-game $(BUILD)/mizunara9

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	@./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

bench:
	@./scripts/install-deps --bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./scripts/bench-all build-bench

clean:
	rm -rf $(BUILD) build-asan build-bench
