# Thin wrapper around CMake: `make` builds, `make run` builds only the programs and the help
# file (not the tests) and starts vantrel in run/,
# `make test` builds and runs every test twice (plain, then with ASan and UBSan),
# `make bench` builds and runs the benchmarks, `make install` installs (PREFIX, DESTDIR),
# `make package` builds the Debian package, `make fuzz` builds the fuzz targets with clang and runs
# each for FUZZ_SECONDS seconds (default 60).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
BUILD_TYPE ?= RelWithDebInfo

PREFIX ?= /usr/local

.PHONY: all build programs run test test-plain test-sanitize bench fuzz fuzz-build install package clean

all: build

build:
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	$(CMAKE) --build build -j $(JOBS)

# What `make run` needs, so that a first start does not wait for the whole test suite.
programs:
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	$(CMAKE) --build build -j $(JOBS) --target vantrel vantshow stock_help

run: programs
	mkdir -p run
	cd run && ../build/vantrel

test: test-plain test-sanitize

test-plain: build
	scripts/run-test-binaries build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	$(CMAKE) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON >/dev/null
	$(CMAKE) --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		scripts/run-test-binaries build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	$(CMAKE) --build build -j $(JOBS) --target benchmarks
	cd build && ./bench/vantrel_bench

# The fuzz targets (tests/fuzz/): clang with libFuzzer, AddressSanitizer and UBSan, in build-fuzz/.
FUZZ_SECONDS ?= 60
FUZZ_CXX ?= clang++

fuzz-build:
	$(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
		-DVANTREL_FUZZ=ON -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF >/dev/null
	$(CMAKE) --build build-fuzz -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz build-fuzz $(FUZZ_TARGETS)

# Installs into $(DESTDIR)$(PREFIX): bin/, share/vantrel/, share/man/man1/, bash completion.
install: build
	DESTDIR="$(DESTDIR)" $(CMAKE) --install build --prefix "$(PREFIX)"

# The Debian package build/vantrel_VERSION_ARCH.deb (installs under /usr).
package: build
	cd build && cpack -G DEB

clean:
	rm -rf build build-asan build-fuzz
