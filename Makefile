# SPDX-License-Identifier: GPL-3.0-or-later
# A thin front door onto the CMake presets (CMakePresets.json): make run,
# make test, make bench. Each build directory is configured once, by its
# preset; after that CMake itself notices what changed.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build run test bench install package format clean translations

all: build

deps:
	@sh packaging/install-deps

# Configures DIR with PRESET unless it already is.
configure = test -f $(1)/CMakeCache.txt || cmake --preset $(2)

build: deps
	@$(call configure,build,default)
	cmake --build --preset default --parallel $(JOBS)

run: build
	@sh packaging/run-game build/bin/glaveur

test: build
	ctest --preset default --parallel $(JOBS)

bench: deps
	@$(call configure,build-bench,bench)
	cmake --build --preset bench --parallel $(JOBS)
	sh bench/run build-bench

# Refreshes translations/*.ts from the words in texts/Texts.h; new and
# changed words then wait, unfinished, for their translations.
translations: build
	cmake --build --preset default --target update_translations

# Installs under $(PREFIX), inside $(DESTDIR) when it is set (staging).
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# Builds the Debian package and leaves it here, ready for `apt install ./glaveur_*.deb`.
package: build
	@rm -rf build/deb
	cpack -G DEB --config build/CPackConfig.cmake -B build/deb
	@cp build/deb/glaveur_*.deb .
	@ls glaveur_*.deb

# The same sources built with AddressSanitizer and UBSan instead of hardening.
SEED ?= 1
EVENTS ?= 1000000
.PHONY: sanitized soak check-sanitized

sanitized: deps
	@$(call configure,build-asan,sanitized)
	cmake --build --preset sanitized --parallel $(JOBS)

# The monkey player, EVENTS random events from seed SEED, under the sanitizers.
soak: sanitized
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/gui/large-screen.json ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		GLAVEUR_MONKEY_SEED=$(SEED) GLAVEUR_MONKEY_EVENTS=$(EVENTS) \
		build-asan/tests/gui/gui_Monkey_tests

check-sanitized: sanitized
	ctest --preset sanitized --parallel $(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build build-asan build-bench
	@rm -f glaveur_*.deb
