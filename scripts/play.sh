#!/usr/bin/env bash
# Builds the game in Release and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
configure_and_build build/release Release -DQUINTAVO_TESTS=OFF -DQUINTAVO_BENCH=OFF
exec "$ROOT/build/release/quintavo" "$@"
