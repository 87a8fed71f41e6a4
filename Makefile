# make run   - install what is missing, build, start the game
# make test  - install what is missing, build, run every test
# make bench - build and run the benchmarks
# make deb   - build the Debian package norufen_VERSION_ARCH.deb in the build folder
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench build deps deb clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/norufen $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/norufen_bench
	./$(BUILD)/bench/norufen_business_day_bench
	./$(BUILD)/bench/norufen_travel_bench

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
