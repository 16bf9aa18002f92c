# The two commands of the README:
#   make run   installs what is missing, builds, and starts the program in ./donnees
#   make test  installs what is missing, builds, and runs every test offscreen
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/installer-dependances.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p donnees
	cd donnees && ../$(BUILD)/src/app/korvel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/korvel_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/korvel_bench_grille
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/korvel_bench_agenda_fenetre
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/korvel_bench_registre

clean:
	rm -rf $(BUILD)
