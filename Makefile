# Wraps CMake: each target does its whole set-up (packages, configure, build).
#   make run     opens the window, with the delivered settings of this tree
#   make test    the test suite, then again under ASan and UBSan, then each
#                fuzz target briefly, then the Debian package through lintian
#   make fuzz    each fuzz target for FUZZ_SECONDS seconds (default 60)
#   make bench   the benchmarks (Release build)
#   make package the Debian package, in build-package/
SHELL      := /bin/bash
BUILD_DIR  ?= build
ASAN_DIR   ?= build-asan
BENCH_DIR  ?= build-bench
FUZZ_DIR   ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 60
FUZZ_BRIEF_SECONDS ?= 5
FUZZERS    := cipher_fuzz text_conversion_fuzz settings_format_fuzz
JOBS       ?= $(shell nproc)
# CI turns warnings into errors; locally they stay warnings.
WERROR     := $(if $(filter true 1,$(CI)),ON,OFF)
CMAKE_ARGS := -DNIBBLECRYPT_WERROR=$(WERROR)
# The release builds (the package's and the benchmarks') take Debian's build
# flags with all hardening on: fortified functions, stack protector, full
# RELRO with BIND_NOW, PIE. The shell asks dpkg-buildflags in the recipe,
# once deps has made sure that it is installed.
export DEB_BUILD_MAINT_OPTIONS := hardening=+all
RELEASE_CMAKE_ARGS = $(CMAKE_ARGS) -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"

.PHONY: deps build run test test-plain test-sanitized test-fuzz test-package fuzz fuzz-build bench package clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The delivered defaults come from the source tree, ahead of any installed ones.
run: build
	XDG_CONFIG_DIRS="$(CURDIR)/app/xdg:$${XDG_CONFIG_DIRS:-/etc/xdg}" $(BUILD_DIR)/app/nibblecrypt

test: test-plain test-sanitized test-fuzz test-package

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitized: deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_ARGS) -DNIBBLECRYPT_SANITIZE=ON -DNIBBLECRYPT_BENCHMARKS=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_ARGS) -DCMAKE_CXX_COMPILER=clang++ -DNIBBLECRYPT_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# Each target starts from its committed seeds and keeps what it finds in a
# scratch folder; any crash or failed check ends it with a non-zero status.
define run-fuzzers
	@for fuzzer in $(FUZZERS); do \
	  corpus=$(FUZZ_DIR)/corpus/$${fuzzer%_fuzz}; mkdir -p $$corpus; \
	  echo "$$fuzzer: $(1) s"; \
	  $(FUZZ_DIR)/fuzz/$$fuzzer $$corpus fuzz/corpus/$${fuzzer%_fuzz} -max_total_time=$(1) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ 2>&1 | grep -E "^(stat::number_of_executed_units|==|SUMMARY|Done)|Test unit written"; \
	  test $${PIPESTATUS[0]} -eq 0 || exit 1; \
	done
endef

test-fuzz: fuzz-build
	$(call run-fuzzers,$(FUZZ_BRIEF_SECONDS))

fuzz: fuzz-build
	$(call run-fuzzers,$(FUZZ_SECONDS))

# Each benchmark prints its ratios with their targets, a miss marked, and
# exits non-zero only when a benchmark could not run: on a shared machine a
# missed target is a figure to look at, not a failed build. All of them run
# either way.
BENCHES := cipher_bench form1_bench startup_bench
bench: deps
	cmake -S . -B $(BENCH_DIR) $(RELEASE_CMAKE_ARGS)
	cmake --build $(BENCH_DIR) -j $(JOBS) --target $(BENCHES)
	@status=0; for bench in $(BENCHES); do \
	  QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/$$bench || status=1; \
	done; exit $$status

package: deps
	cmake -S . -B $(PACKAGE_DIR) $(RELEASE_CMAKE_ARGS) -DNIBBLECRYPT_BENCHMARKS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target nibblecrypt manpage compressed_changelog
	rm -f $(PACKAGE_DIR)/*.deb
	cd $(PACKAGE_DIR) && cpack
	@ls $(PACKAGE_DIR)/*.deb

test-package: package
	tests/package_test.sh $(PACKAGE_DIR)/*.deb

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
