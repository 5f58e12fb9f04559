# Aliases over CMake's presets (CMakePresets.json) and Debian's package tools;
# each target installs what it needs first (scripts/install-deps: the
# Build-Depends of debian/control, the Depends of debian/tests/control and
# scripts/test-packages).
#   make run     builds the program alone and opens the window, with the
#                delivered settings of this tree
#   make test    the test suite, then again under ASan and UBSan, then each
#                fuzz target briefly, then the Debian package (which runs the
#                tests that need no desktop as it builds) through lintian,
#                then the desktop session's tests against it installed
#                (autopkgtest)
#   make fuzz    each fuzz target for FUZZ_SECONDS seconds (default 60)
#   make bench   the benchmarks (Release build)
#   make package the Debian package, in build-package/
SHELL      := /bin/bash
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 60
FUZZ_BRIEF_SECONDS ?= 5
JOBS       ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)
# CI turns warnings into errors; locally they stay warnings. The presets and
# debian/rules read it from the environment.
export NIBBLECRYPT_WERROR := $(if $(filter true 1,$(CI)),ON,OFF)

.PHONY: deps build run test test-plain test-sanitized test-fuzz test-package test-installed fuzz bench package clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset plain
	cmake --build --preset plain

# Only what running needs: the program, without the tests' packages. The
# delivered defaults come from the source tree, ahead of any installed ones.
run:
	@scripts/install-deps nocheck
	cmake --workflow --preset run
	XDG_CONFIG_DIRS="$(CURDIR)/data/xdg:$${XDG_CONFIG_DIRS:-/etc/xdg}" build-run/app/nibblecrypt

test: test-plain test-sanitized test-fuzz test-package test-installed

test-plain: deps
	cmake --workflow --preset plain

test-sanitized: deps
	cmake --workflow --preset sanitize

# Each fuzz target is a test of the fuzz tree, as long as the configure step
# says: briefly for the test suite, FUZZ_SECONDS for `make fuzz`.
test-fuzz: FUZZ_RUN_SECONDS = $(FUZZ_BRIEF_SECONDS)
fuzz: FUZZ_RUN_SECONDS = $(FUZZ_SECONDS)
test-fuzz fuzz: deps
	cmake --preset fuzz -DNIBBLECRYPT_FUZZ_SECONDS=$(FUZZ_RUN_SECONDS)
	cmake --build --preset fuzz
	ctest --preset fuzz

# Each benchmark prints its ratios with their targets, a miss marked, and
# exits non-zero only when a benchmark could not run: on a shared machine a
# missed target is a figure to look at, not a failed build. All of them run
# either way. They are built with the package's compiler flags, from
# dpkg-buildflags with the same hardening as debian/rules.
BENCHES := cipher/cipher_bench window/form1_bench startup/startup_bench filter/filter_bench
bench: deps
	eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)" && cmake --workflow --preset bench
	@status=0; for bench in $(BENCHES); do \
	  QT_QPA_PLATFORM=offscreen build-bench/bench/$$bench || status=1; \
	done; exit $$status

# A copy of the tree without its build trees and git's folder, into $(1).
copy_tree = mkdir -p $(1) && tar -c --exclude='./build*' --exclude=./.git --exclude='./obj-*' . | tar -x -C $(1)

# Built by Debian's tools from a copy of the tree, so that the tree stays
# clean; the .deb lands beside it. Only Build-Depends are needed.
package:
	@scripts/install-deps package
	rm -rf $(PACKAGE_DIR)
	$(call copy_tree,$(PACKAGE_DIR)/nibblecrypt)
	cd $(PACKAGE_DIR)/nibblecrypt && dpkg-buildpackage -us -uc -b -j$(JOBS)
	@ls $(PACKAGE_DIR)/nibblecrypt_*.deb

test-package: package
	tests/package_test.sh $(PACKAGE_DIR)/nibblecrypt_*.deb

# debian/tests/control's tests on the built package, on this machine
# (autopkgtest's null testbed): it installs the package and the tests'
# Depends here, as root, and builds the tests from a fresh copy of the tree.
# Its log and summary land in $(PACKAGE_DIR)/autopkgtest/.
test-installed: deps test-package
	rm -rf $(PACKAGE_DIR)/source $(PACKAGE_DIR)/autopkgtest
	$(call copy_tree,$(PACKAGE_DIR)/source)
	$(if $(filter 0,$(shell id -u)),,sudo) autopkgtest --env=DEB_BUILD_OPTIONS=parallel=$(JOBS) \
	  --output-dir $(PACKAGE_DIR)/autopkgtest $(PACKAGE_DIR)/nibblecrypt_*.deb $(PACKAGE_DIR)/source -- null

clean:
	rm -rf build build-run build-sanitize build-bench build-fuzz $(PACKAGE_DIR)
