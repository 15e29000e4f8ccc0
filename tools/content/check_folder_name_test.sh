#!/usr/bin/env bash
# vellomir-check FOLDER with a control byte in the folder's name: the name reaches the terminal
# with the byte written as its code (\x1B), never raw, and the status is 2.
set -uo pipefail
check=$1
name=$(printf 'no\033[2Jsuch')
said=$("$check" "$name" 2>&1)
status=$?
fail() { echo "check_folder_name_test: $*" >&2; exit 1; }
[ "$status" -eq 2 ] || fail "status $status"
case "$said" in *$'\033'*) fail "a raw escape byte reached the terminal" ;; esac
case "$said" in *'no\x1B[2Jsuch'*) ;; *) fail "said: $said" ;; esac
echo "check_folder_name_test: the folder's name is written with its control byte as a code"
