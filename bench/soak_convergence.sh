#!/bin/sh
# The long convergence soak: 10 seeds × 5,000 random operations over three devices of one user
# against the in-process service, 30 % of requests faulted. Each seed ends with every device and
# the service holding the same data, nothing lost and nothing doubled, and prints its figures.
# Usage: bench/soak_convergence.sh [build folder] [seeds] [operations]
set -eu
build=${1:-build}
seeds=${2:-10}
operations=${3:-5000}
# The service and the workspaces write often: keep their files in memory when possible.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
QTEST_FUNCTION_TIMEOUT=86400000 KAVORI_SOAK_SEEDS=$seeds KAVORI_SOAK_OPERATIONS=$operations \
    QT_QPA_PLATFORM=offscreen "$build/tests/core/account/test_account_soak" -maxwarnings 0 2>&1 \
    | grep -vE '^(\*{9} |Config: )' # a divergence's details (lines of their own) stay in view
