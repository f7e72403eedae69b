#!/bin/sh
# Runs a test program inside a session bus of its own with a keyring daemon unlocked for it,
# in a throwaway home folder, so that the keyring tests never touch a user's own keyring.
# Without the daemon the program runs as it is (its keyring tests then skip), and so it does
# for a user without an account, whom the bus cannot look up and so lets no keyring on it.
# Usage: sleutelbossessie.sh PROGRAM [ARGUMENTS...]
set -eu
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
  exec "$@"
fi
if ! getent passwd "$(id -u)" >/dev/null; then
  echo "sleutelbossessie.sh: uid $(id -u) has no account, so no keyring on a session bus: the keyring tests skip" >&2
  exec "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
  WEXA_TEST_SLEUTELBOS=1 dbus-run-session -- sh -c '
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    printf %s wexa-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"' sh "$@"
