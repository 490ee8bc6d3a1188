#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli's pedantic validation with no remark at all.
#   metainfo_test.sh APPSTREAMCLI METAINFO
set -u
output=$("$1" validate --pedantic --no-net --no-color "$2" 2>&1)
status=$?
echo "$output"
if [[ $status -ne 0 ]] || grep -qE '^[EWIP]: ' <<< "$output"; then
  echo "FAIL: $2 is not clean"
  exit 1
fi
