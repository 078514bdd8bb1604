#!/bin/sh
# One seed gives one battle, and another seed another. The argument is the playtest program.
set -eu

playtest=$1
hash_of() {
    "$playtest" level 26 --seed "$1" | grep -o '"state_hash":"[0-9a-f]*"'
}

first=$(hash_of 7)
again=$(hash_of 7)
other=$(hash_of 8)
echo "$first $again $other"
[ "$first" = "$again" ] && [ "$first" != "$other" ]
