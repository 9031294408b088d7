#!/usr/bin/env bash
# What a player's `make run` asks of the machine: with every package
# reported missing, apt-get is asked for the game's packages and no test
# tool; `make test`'s set adds them. Without a display, make run stops
# before installing or building anything.
set -u
src=${1:?usage: player_setup_test.sh SOURCE-DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
bad() { echo "player_setup_test: $*" >&2; fail=1; }

# Stand-ins: every package missing, apt-get and sudo only record.
fake=$tmp/bin
mkdir "$fake"
cat >"$fake/dpkg-query" <<'SH'
#!/bin/sh
exit 1
SH
cat >"$fake/apt-get" <<SH
#!/bin/sh
echo "\$*" >>"$tmp/apt.log"
SH
cat >"$fake/sudo" <<'SH'
#!/bin/sh
[ "$1" = -v ] && exit 0
exec "$@"
SH
for tool in cmake make; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/built.log"\n' "$tool" "$tmp" >"$fake/$tool"
done
chmod +x "$fake"/*

installs() {  # the packages the apt-get install call asked for
  : >"$tmp/apt.log"
  PATH="$fake:$PATH" "$src/scripts/install-deps" "$@" >/dev/null 2>&1
  sed -n 's/^install .* --no-install-recommends //p' "$tmp/apt.log"
}

test_tools="openbox xvfb clang-format googletest libgtest-dev imagemagick appstream-compose
  appstream desktop-file-utils metacity weston libbenchmark-dev sgt-puzzles"
game=" $(installs) "
for p in qt6-base-dev cmake fonts-kouzan-mouhitsu python3-fonttools libcanberra-dev libxkbcommon-dev; do
  [[ $game == *" $p "* ]] || bad "the game's set lacks $p"
done
for p in $test_tools; do
  [[ $game == *" $p "* ]] && bad "the game's set asks for the test tool $p"
done
tests=" $(installs --test) "
for p in qt6-base-dev openbox xvfb clang-format libgtest-dev imagemagick appstream-compose weston; do
  [[ $tests == *" $p "* ]] || bad "the test set lacks $p"
done
[[ $tests == *" sgt-puzzles "* ]] && bad "the test set asks for the bench's sgt-puzzles"

# No display: one line that says so, and nothing installed or built. The
# real make runs the Makefile; cmake and apt-get are the recording ones.
: >"$tmp/apt.log"
out=$(cd "$src" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$fake:$PATH" \
  "$(command -v make)" run BUILD="$tmp/build" 2>&1)
status=$?
[ $status -ne 0 ] || bad "make run without a display succeeded"
grep -q "no display found" <<<"$out" || bad "make run without a display did not say so: $out"
[ -s "$tmp/apt.log" ] && bad "make run without a display installed: $(cat "$tmp/apt.log")"
[ -e "$tmp/built.log" ] && bad "make run without a display built: $(cat "$tmp/built.log")"
[ -e "$tmp/build" ] && bad "make run without a display made $tmp/build"

[ $fail -eq 0 ] && echo "player_setup_test: game set without test tools; test set with them; no display stops make run"
exit $fail
