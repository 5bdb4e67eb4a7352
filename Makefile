# The two commands of the README: `make run` and `make check`. Each has a build directory of its
# own, so switching between them never reconfigures: build/ holds the program that `make run`
# starts (no tests), build-check/ the tests, build-asan/ the same under the sanitizers.
BUILD ?= build
CHECK_BUILD ?= build-check
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=

.PHONY: run check clean

# `make run` needs only what the program needs; the tests are configured by `make check`.
run:
	@scripts/install-deps
	cmake -S . -B $(BUILD) -G Ninja -DQUIBREL_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target quibrel
	$(BUILD)/quibrel

check:
	@scripts/install-deps --test
	cmake -S . -B $(CHECK_BUILD) -G Ninja -DQUIBREL_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(CHECK_BUILD)
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DQUIBREL_TESTS=ON -DQUIBREL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD)
	scripts/run-tests $(CHECK_BUILD) --sanitized $(ASAN_BUILD)

clean:
	rm -rf $(BUILD) $(CHECK_BUILD) $(ASAN_BUILD)
