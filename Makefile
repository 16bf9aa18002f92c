# Shortcuts for developers; the README's commands are `bash scripts/korvel.sh run` and
# `bash scripts/korvel.sh test`, which need nothing but bash on a Debian 12 machine.
.PHONY: run test bench clean
run:
	bash scripts/korvel.sh run
test:
	bash scripts/korvel.sh test
bench:
	bash scripts/korvel.sh bench
clean:
	rm -rf build
