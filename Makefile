# ZEL ENGLISH: `make run` builds the suite and starts it in a course folder;
# `make test` builds it and runs every test. Both install what they need first.
# `make install` installs it under PREFIX (and DESTDIR); `make package` makes
# the Debian package in the build folder.

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
COURSE_DIR := $(BUILD)/course
PREFIX     ?= /usr/local
DEB_PACKAGES := cmake g++ make pkg-config libncurses-dev libvterm-dev \
                libgtest-dev libgmock-dev libyaml-cpp-dev libcups2-dev dpkg-dev file groff-base
# The printing tests run a CUPS scheduler of their own (never the system's);
# the class report's end-to-end test opens its page in headless Chromium and
# reads its files back with Python.
TEST_DEB_PACKAGES := cups-daemon cups-client chromium python3

.PHONY: run test build course deps test-deps bench install package clean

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

course: build
	cmake --build $(BUILD) --target course

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

bench: build
	bash bench/run.sh

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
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

clean:
	rm -rf $(BUILD)
