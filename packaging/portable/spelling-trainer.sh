#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the trainer from its portable folder, wherever the folder is (a link to this
# script, too, finds it).
here=$(dirname "$(readlink -f "$0")")
exec "$here/bin/spelling-trainer" "$@"
