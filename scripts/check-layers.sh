#!/usr/bin/env bash
# Fails when a file under src/ or tests/ includes a header of a layer above its own. Layers,
# lowest first: platform < base < variables < files < windows < dialogs < engine < check < app < dry. The
# backends platform/win32 and platform/sim may include platform/ and base/; the program entry
# (platform/win32/WinMain.cpp) may include app/. A test sits in the layer of the folder it
# mirrors (tests/unit/files/... is files); the test harness (tests/unit/support) and the
# end-to-end tools are above every layer.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - <<'PY'
import pathlib, re, sys

order = ["platform", "base", "variables", "files", "windows", "dialogs", "engine", "check", "app", "dry"]
rank = {name: i for i, name in enumerate(order)}
top = len(order)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

def layer_of(path):
    parts = path.parts
    if parts[0] == "src":
        sub = parts[1]
    elif parts[:2] == ("tests", "unit") and len(parts) > 3:
        sub = parts[2]
    else:
        return None  # tests/unit/*.cpp at the top, tests/e2e: not layered
    if sub == "support":
        return top
    if sub == "platform" and len(parts) > 3 and parts[2] in ("win32", "sim"):
        return rank["base"]  # a backend: the seam and the shared base
    return rank.get(sub)

allowed = {("src/platform/win32/WinMain.cpp", "app")}

faults = []
for path in sorted(pathlib.Path("src").rglob("*")) + sorted(pathlib.Path("tests").rglob("*")):
    if path.suffix not in (".h", ".cpp") or not path.is_file():
        continue
    own = layer_of(path)
    if own is None:
        continue
    for target in include.findall(path.read_text(errors="replace")):
        head = target.split("/")[0]
        if head not in rank or rank[head] <= own:
            continue
        if (path.as_posix(), head) in allowed:
            continue
        faults.append(f"{path}: includes {target}, a layer above its own")

for fault in faults:
    print(fault)
if faults:
    print(f"layer check: {len(faults)} upward include(s); layers, lowest first: {' < '.join(order)}")
    sys.exit(1)
print("layer check: every include points down")
PY
