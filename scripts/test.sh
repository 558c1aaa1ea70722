#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
configure_and_build build/test Debug -DQUINTAVO_SANITIZE=ON
cd "$ROOT/build/test"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
