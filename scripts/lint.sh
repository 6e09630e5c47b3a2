#!/usr/bin/env bash
# Checks the format and the layers, and runs qmllint and clang-tidy. Needs the release build of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/format.sh --check

# From the bottom up: a folder may include its own layer and those before it.
layers=('models events interfaces' tools 'look components buttons skins assets' items views app)
above=(platform desktop)
for ((i = ${#layers[@]} - 1; i >= 0; i--)); do
    read -ra folders <<<"${layers[i]}"
    if (cd src && IFS='|' && grep -rnE "#include \"(${above[*]})/" "${folders[@]}"); then
        echo "These includes run up the layers." >&2
        exit 1
    fi
    above+=("${folders[@]}")
done

cmake --build --preset release --target all_qmllint

# clang cannot read the headers that GCC has precompiled.
mkdir -p build/tidy
sed -E 's/ -include [^ ]*cmake_pch\.hxx| -fpch-preprocess//g' build/compile_commands.json >build/tidy/compile_commands.json
find src demo tests bench -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build/tidy --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
echo "Format, layers, qmllint and clang-tidy are clean."
