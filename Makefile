# Дугомер: `make run` builds and starts the program, `make test` builds and runs every test,
# `make deb` builds the Debian package (in build-deb/, checked by lintian).
# All first install whatever Debian packages are missing (scripts/install-deps.sh).
#
# `make test` runs the whole suite three ways: in the ordinary build, again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run), and a short run
# of each libFuzzer target. `make fuzz` runs the fuzz targets for longer.

BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
DEB_BUILD ?= build-deb
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUGOMER_WERROR=ON
# Seconds per fuzz target: short in `make test`, longer in `make fuzz`.
TEST_FUZZ_SECONDS ?= 60
FUZZ_SECONDS ?= 600

# The one leak the sanitizer build suppresses is inside the system's D-Bus library (see the file).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0

.PHONY: all deps configure build run test test-build test-sanitize test-fuzz fuzz deb format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/dugomer

test: test-build test-sanitize test-fuzz

test-build: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The benchmarks are left out of the sanitizer build: they measure, they do not check.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DDUGOMER_SANITIZE=ON -DDUGOMER_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

test-fuzz: deps
	JOBS=$(JOBS) bash scripts/run-fuzz.sh $(TEST_FUZZ_SECONDS) $(FUZZ_BUILD)

fuzz: deps
	JOBS=$(JOBS) bash scripts/run-fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

deb: deps
	bash scripts/make-deb.sh $(DEB_BUILD) $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
