# make run: build and start sagix here.  make test: build and run every test,
# then once more under AddressSanitizer and UndefinedBehaviorSanitizer.
# Both install the Debian packages they miss first.  make web: the browser
# build in build-web/.  make deb: the Debian package build/sagix_VERSION_ARCH.deb,
# made by dpkg-buildpackage from a copy of the tree in build/deb/.

BUILD_PKGS := cmake g++ make pkg-config libsdl2-dev libpng-dev libcairo2-dev
WEB_PKGS := emscripten
UNIT_PKGS := libgtest-dev libgmock-dev librsvg2-bin libxml2-utils poppler-utils
# The package's build dependencies (debian/control) and what builds it.
DEB_PKGS := $(BUILD_PKGS) $(UNIT_PKGS) dpkg-dev debhelper
TEST_PKGS := $(DEB_PKGS) libbenchmark-dev clang-format xvfb xauth xdotool x11-apps evilwm \
             imagemagick clang libclang-rt-14-dev $(WEB_PKGS) chromium chromium-driver python3-selenium \
             lintian devscripts appstream desktop-file-utils man-db x11-utils \
             gnuplot-nox python3-numpy python3-pandas python3-pil
# What bench/export_figures.sh compares the pictures with, and what
# bench/repaint_figures.sh counts instructions with.
BENCH_PKGS := gnuplot-nox grace valgrind
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: build run test fuzz web deb deps-build deps-test deps-web deps-deb deps-bench

define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  elif command -v sudo >/dev/null 2>&1; then sudo apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  else echo "Please run: apt-get install$$missing"; exit 1; fi; \
	fi
endef

deps-build:
	$(call install_missing,$(BUILD_PKGS))

deps-test:
	$(call install_missing,$(TEST_PKGS))

deps-bench:
	$(call install_missing,$(BENCH_PKGS))

deps-web:
	$(call install_missing,$(BUILD_PKGS) $(WEB_PKGS))

deps-deb:
	$(call install_missing,$(DEB_PKGS))

build: deps-build
	cmake -S . -B build -DSAGIX_WERROR=ON
	cmake --build build -j $(JOBS)

run: build
	./build/sagix

deb: deps-deb
	bash packaging/build_deb.sh build/deb -b
	cp build/deb/sagix_*.deb build/

test: deps-test build
	ctest --test-dir build --output-on-failure -j $(JOBS)
	cmake -S . -B build-sanitize -DSAGIX_WERROR=ON -DSAGIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz

# Debian's Emscripten finds Debian's node modules only through NODE_PATH. The
# splash picture and the BMP header come from the native tools.
web: deps-web
	cmake -S . -B build -DSAGIX_WERROR=ON
	cmake --build build -j $(JOBS) --target assets
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
	  -DSAGIX_WERROR=ON -DSAGIX_ASSET_DIR=$(CURDIR)/build
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS)
	@echo "sagix for the browser is in build-web/site/. Serve it with"
	@echo "  python3 -m http.server -d build-web/site 8000 --bind 127.0.0.1"
	@echo "and open http://127.0.0.1:8000/ (the page does not run from file://)."

# Under libFuzzer, when clang is there: LOAD's reading alone for a minute,
# then the whole LOAD command for half a minute. Each keeps what it finds in
# a folder of its own beside the shared seeds; both start from a dictionary
# of the pieces numbers are made of.
FUZZ_DIR := build-fuzz/tests/fuzz
FUZZ_OPTS := -max_len=131073 -timeout=10 -rss_limit_mb=2048 -dict=tests/fuzz/numbers.dict \
             -artifact_prefix=$(CURDIR)/$(FUZZ_DIR)/
fuzz:
	@if command -v clang++ >/dev/null 2>&1; then \
	  CXX=clang++ cmake -S . -B build-fuzz -DSAGIX_FUZZ=ON -DBUILD_TESTING=OFF -DSAGIX_WERROR=ON && \
	  cmake --build build-fuzz -j $(JOBS) --target read_fuzz load_fuzz && \
	  mkdir -p $(FUZZ_DIR)/read-found $(FUZZ_DIR)/load-found && \
	  ./$(FUZZ_DIR)/read_fuzz $(FUZZ_OPTS) -max_total_time=60 $(FUZZ_DIR)/read-found $(FUZZ_DIR)/seeds && \
	  ./$(FUZZ_DIR)/load_fuzz $(FUZZ_OPTS) -max_total_time=30 $(FUZZ_DIR)/load-found $(FUZZ_DIR)/seeds; \
	else echo "clang++ not found: fuzzing skipped"; fi
