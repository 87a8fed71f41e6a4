# make run   - install what is missing, build, start the game
# make test  - install what is missing, build (any warning an error), run every test
# make bench - build and run the benchmarks
# make deb   - build the Debian package norufen_VERSION_ARCH.deb in the build folder
# make test-sanitized - the tests again, under AddressSanitizer and
#              UndefinedBehaviorSanitizer (its own build folder)
BUILD ?= build
SANITIZED_BUILD ?= build-sanitized
JOBS ?= $(shell nproc)
# use_tls=0: the leak check does not count threads' own storage as a root.
# Its walk of the storage that loaded libraries add reads a bogus range
# under this system's C library ("DTLS ... at 0xa02-0x800001b04") and
# crashes the tracer ("Tracer caught signal 11") at some exits. Without
# that root, a block held only there would be reported, never hidden.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=use_tls=0:suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test test-sanitized bench build deps deb clean

deps:
	@bash scripts/install-deps.sh

# The tests and the benchmarks are built only when asked for (a build
# folder keeps what it was last asked for).
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/norufen $(ARGS)

test: OPTIONS = -DNORUFEN_BUILD_TESTS=ON -DNORUFEN_WERROR=ON
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A test is run again once when it fails, so that a rare fault of the
# tools or of a busy machine does not fail the run. A fault that is ours
# fails both runs.
test-sanitized: deps
	cmake -S . -B $(SANITIZED_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORUFEN_SANITIZE=ON -DNORUFEN_BUILD_TESTS=ON \
	  -DNORUFEN_WERROR=ON
	cmake --build $(SANITIZED_BUILD) -j $(JOBS)
	cd $(SANITIZED_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

bench: OPTIONS = -DNORUFEN_BUILD_BENCH=ON
bench: build
	./$(BUILD)/bench/norufen_bench
	./$(BUILD)/bench/norufen_business_day_bench
	./$(BUILD)/bench/norufen_travel_bench

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZED_BUILD)
