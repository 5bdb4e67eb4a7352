# The two commands of the README: `make run` and `make check`.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: run check build deps test-deps clean

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	$(BUILD)/quibrel

check: test-deps $(BUILD)/build.ninja
	cmake --build $(BUILD)
	scripts/run-tests $(BUILD)

clean:
	rm -rf $(BUILD)
