#!/usr/bin/env bash
# Runs a property test of the page's scripts under node with fast-check: the verified tarballs
# that `tools/install-deps property-check` keeps are unpacked into WORK-DIR first.
#   property_test.sh SOURCE-ROOT WORK-DIR TEST-JS ARGUMENT...
set -euo pipefail
root=$1 work=$2 test=$3
shift 3
modules=$("$root/tools/property-check" install "$work")
exec node "$test" "$modules" "$@"
