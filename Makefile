# ZEL ENGLISH: `make run` builds the suite and starts it in a course folder;
# `make test` builds it and runs every test; `make test-sanitize` runs them
# all again under AddressSanitizer and UndefinedBehaviorSanitizer; `make fuzz`
# runs the fuzz targets. Each installs what it needs first.
# `make install` installs it under PREFIX (and DESTDIR) and `make uninstall`
# removes what it installed; `make package` makes the Debian package in the
# build folder.

BUILD      ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
COURSE_DIR := $(BUILD)/course
PREFIX     ?= /usr/local
DEB_PACKAGES := cmake g++ make pkg-config libncurses-dev libvterm-dev \
                libgtest-dev libgmock-dev libyaml-cpp-dev libcups2-dev dpkg-dev file groff-base
# The printing tests run a CUPS scheduler of their own (never the system's);
# the class report's end-to-end test opens its page in headless Chromium and
# reads its files back with Python; its peer test checks its figures against
# R's psych package and numpy / scipy (which the benchmark's baseline uses too);
# the package's test runs lintian on it; the review's road on the
# pseudo-terminal sets the clock with libfaketime.
TEST_DEB_PACKAGES := cups-daemon cups-client chromium python3 r-cran-psych python3-numpy python3-scipy lintian \
                     libfaketime
FUZZ_DEB_PACKAGES := clang libclang-rt-14-dev

# A report from either sanitizer fails the test (or the program) that made it.
SANITIZER_ENV := ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp

# What `make install` wrote, DESTDIR included, gathered from CMake's install
# manifest after each install (the manifest itself is overwritten by every
# install of the build tree, the tests' and the package's included):
# `make uninstall` removes what it lists.
INSTALLED_FILES := $(BUILD)/installed-files.txt

.PHONY: run test test-sanitize fuzz build course deps test-deps node-deps fuzz-deps bench screenshots install uninstall \
        package clean

run: course
	@mkdir -p $(COURSE_DIR)
	@# Fresh course data every time, but a student's score file is never replaced.
	@for f in $(BUILD)/course-data/*; do \
	  name=$$(basename $$f); \
	  if [ "$$name" = se_zel.dat ] && [ -e $(COURSE_DIR)/se_zel.dat ]; then continue; fi; \
	  cp $$f $(COURSE_DIR)/$$name; \
	done
	@# 157 is the programs' regular end and 168 leaving the title screen.
	@cd $(COURSE_DIR) && { ../bin/prepmain; status=$$?; }; \
	case $$status in 0|157|168) ;; *) echo "prepmain ended with status $$status"; exit $$status ;; esac

test: build test-deps
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The whole suite, built with both sanitizers in a folder of its own.
test-sanitize: deps test-deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# Every fuzz target for FUZZ_SECONDS (default 60) each, built with clang;
# fails on a crash, a sanitizer report or a hang (tests/fuzz/run.sh).
fuzz: deps fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZEL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzzers course
	bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

course: build
	cmake --build $(BUILD) --target course

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

bench: build
	bash bench/run.sh

# The README's screenshots (docs/screenshots/) again, from a real run of this build.
screenshots: build test-deps
	bash tools/screenshots/capture.sh $(BUILD)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@{ awk -v destdir="$(DESTDIR)" '{ print destdir $$0 }' $(BUILD)/install_manifest.txt; \
	   cat $(wildcard $(INSTALLED_FILES)) /dev/null; } | sort -u >$(INSTALLED_FILES).new
	@mv $(INSTALLED_FILES).new $(INSTALLED_FILES)

# Students' folders stay (see the README's Uninstalling).
uninstall:
	@if [ -f $(INSTALLED_FILES) ]; then \
	  cmake -DMANIFEST=$(INSTALLED_FILES) -P cmake/uninstall.cmake; \
	else \
	  echo "nothing to uninstall: $(INSTALLED_FILES) is missing (make install writes it)"; \
	fi

package: build
	@rm -f $(BUILD)/zel-english_*.deb
	cd $(BUILD) && cpack --config CPackConfig.cmake
	@ls $(BUILD)/zel-english_*.deb

# Installs the Debian packages of a list that are missing (as root, or through sudo).
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; else sudo=sudo; fi; \
	  $$sudo apt-get update && $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))

test-deps:
	$(call install_missing,$(TEST_DEB_PACKAGES))
	@# The xAPI validator that checks the learning records comes from the npm registry.
	@command -v npm >/dev/null 2>&1 || $(MAKE) --no-print-directory node-deps
	npm ci --prefix tests/xapi --no-audit --no-fund --loglevel=error

node-deps:
	$(call install_missing,nodejs npm)

fuzz-deps:
	$(call install_missing,$(FUZZ_DEB_PACKAGES))

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
