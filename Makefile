# The two commands of the README: `make run` and `make check`.
BUILD ?= build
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
	cmake -S . -B $(BUILD) -G Ninja -DQUIBREL_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)
	scripts/run-tests $(BUILD)

clean:
	rm -rf $(BUILD)
