# Wraps CMake: each target does its whole set-up (packages, configure, build).
#   make run     opens the window, with the delivered settings of this tree
#   make test    the test suite, then again under ASan and UBSan, then each
#                fuzz target briefly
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

.PHONY: deps build run test test-plain test-sanitized test-fuzz fuzz fuzz-build bench package clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The delivered defaults come from the source tree, ahead of any installed ones.
run: build
	XDG_CONFIG_DIRS="$(CURDIR)/app/xdg:$${XDG_CONFIG_DIRS:-/etc/xdg}" $(BUILD_DIR)/app/nibblecrypt

test: test-plain test-sanitized test-fuzz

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

# Each benchmark prints its ratios and exits non-zero when one misses its
# target; all of them run either way.
BENCHES := cipher_bench form1_bench startup_bench
bench: deps
	cmake -S . -B $(BENCH_DIR) $(CMAKE_ARGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS) --target $(BENCHES)
	@status=0; for bench in $(BENCHES); do \
	  QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/$$bench || status=1; \
	done; exit $$status

package: deps
	cmake -S . -B $(PACKAGE_DIR) $(CMAKE_ARGS) -DCMAKE_BUILD_TYPE=Release -DNIBBLECRYPT_BENCHMARKS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target nibblecrypt manpage
	cd $(PACKAGE_DIR) && cpack
	@ls $(PACKAGE_DIR)/*.deb

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
