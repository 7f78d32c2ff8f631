#!/usr/bin/env bash
# Regenerates every file of data/shipped/ and checks the result.
# Needs Python 3 and ImageMagick's convert. The output is the same on every run.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../shipped}"
mkdir -p "$out"

cd "$here"
export PYTHONDONTWRITEBYTECODE=1
python3 make_tactics.py "$out"
python3 make_training.py "$out"
python3 make_holidays.py "$out"
python3 make_background.py "$out"
python3 make_ball.py "$out"
python3 checks.py "$out"
