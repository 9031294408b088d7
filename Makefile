# `make run` starts the game, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing: make run only
# what the game needs, make test also the test tools.
BUILD ?= build
JOBS ?= $(shell nproc)
# CI builds with WERROR=ON: a warning fails its build.
WERROR ?= OFF
# Where make install puts the game; DESTDIR, when set, is put before it.
PREFIX ?= $(HOME)/.local
DESTDIR ?=

.PHONY: run test deps test-deps configure test-configure game install uninstall build bench clean
# Quiet builds: no make[N] directory lines from CMake's makefiles.
MAKEFLAGS += --no-print-directory

# Says at once when there is no display, before installing or building.
run:
	@./scripts/run-game --check
	@$(MAKE) game
	@./scripts/run-game $(BUILD)/mizunara9

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	@./scripts/install-deps

test-deps:
	@./scripts/install-deps --test

# The configure chatter goes to a log, shown only when it fails. The tests
# stay on in a build tree that has them (make run after make test).
configure: deps
	@./scripts/configure $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=$(WERROR)

test-configure: test-deps
	@./scripts/configure $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=$(WERROR) -DBUILD_TESTS=ON

# The program and its cut fonts, nothing else.
game: configure
	@cmake --build $(BUILD) --target mizunara9 -j $(JOBS)

install: configure
	@cmake --build $(BUILD) --target mizunara9 icons -j $(JOBS)
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" ./scripts/uninstall "$(PREFIX)"

build: test-configure
	cmake --build $(BUILD) -j $(JOBS)

bench:
	@./scripts/install-deps --bench
	@./scripts/configure build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./scripts/bench-all build-bench

clean:
	rm -rf $(BUILD) build-asan build-bench
