#!/usr/bin/env bash
# Set up, build, and start Paint Morvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/paint-morvane
