# SPDX-License-Identifier: GPL-3.0-or-later
# A thin front door to CMake: make run, make test, make bench.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench install package format clean

all: build

deps:
	@sh packaging/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@sh packaging/run-game $(BUILD_DIR)/bin/glaveur

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

bench: build
	@sh bench/run $(BUILD_DIR)

# Installs under $(PREFIX), inside $(DESTDIR) when it is set (staging).
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Builds the Debian package and leaves it here, ready for `apt install ./glaveur_*.deb`.
package: build
	@rm -rf $(BUILD_DIR)/deb
	@cpack -G DEB --config $(BUILD_DIR)/CPackConfig.cmake -B $(BUILD_DIR)/deb >/dev/null
	@cp $(BUILD_DIR)/deb/glaveur_*.deb .
	@ls glaveur_*.deb

# The same sources built with AddressSanitizer and UBSan instead of hardening,
# in a build directory of their own.
SANITIZED_DIR ?= build-asan
SEED ?= 1
EVENTS ?= 1000000
.PHONY: sanitized soak check-sanitized
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitized: deps
	@cmake -S . -B $(SANITIZED_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLAVEUR_SANITIZE=ON \
		-DGLAVEUR_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZED_DIR) --parallel $(JOBS)

# The monkey player, EVENTS random events from seed SEED, under the sanitizers.
soak: sanitized
	@$(SANITIZER_ENV) GLAVEUR_MONKEY_SEED=$(SEED) GLAVEUR_MONKEY_EVENTS=$(EVENTS) \
		$(SANITIZED_DIR)/tests/gui/gui_Monkey_tests

check-sanitized: sanitized
	@cd $(SANITIZED_DIR) && $(SANITIZER_ENV) ctest --output-on-failure --parallel $(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZED_DIR)
	@rm -f glaveur_*.deb
