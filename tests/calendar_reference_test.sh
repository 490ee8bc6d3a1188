#!/usr/bin/env bash
# The calendar against lunar-javascript, an independent calendar run by node: the verified
# tarball that `tools/install-deps calendar-check` keeps is unpacked into the build folder and
# asked, in one node process, for 20,000 random birth times and every 节 from 1900 to 2100.
#   calendar_reference_test.sh SOURCE-ROOT WORK-DIR CHECKER
set -euo pipefail
root=$1 work=$2 checker=$3
package=$("$root/tools/calendar-check" install "$work")
node "$root/tests/calendar/reference.js" "$package" > "$work/reference.txt"
"$checker" < "$work/reference.txt"
