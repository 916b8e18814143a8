#!/usr/bin/env bash
# Fails when a file under src/ or tests/ includes a header of a layer above its own, and when a
# core folder (the seam platform/ and every layer from base/ to app/) includes a backend
# (platform/win32/, platform/sim/); the dry run (dry/) and the checker (check/), tools that
# run on the simulated desktop, may include it. Layers,
# lowest first: platform < base < variables < files < windows < dialogs < engine < protocol (the
# message framing of the debug adapter and the language server) < check < app < dry
# < entry. The backends platform/win32 and platform/sim may include platform/ and base/ (and their
# own folder); the program entries (src/entry: WinMain, the dry run's main) are above every layer.
# A test sits in the layer of the folder it mirrors (tests/unit/files/... is files); the test
# harness (tests/unit/support) and the end-to-end tools are above every layer. There is no
# exception.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - <<'PY'
import pathlib, re, sys

order = ["platform", "base", "variables", "files", "windows", "dialogs", "engine", "protocol", "check", "app", "dry",
         "entry"]
rank = {name: i for i, name in enumerate(order)}
top = len(order)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

def backend_of(path):
    """The backend a file or an include belongs to ("platform/win32", "platform/sim"), or None."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] == "platform" and parts[1] in ("win32", "sim"):
        return "platform/" + parts[1]
    return None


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

# A backend is reached only from itself and from the program entries; the dry run (src/dry) and
# the checker (src/check) are tools built on the simulated desktop and may reach that one, and so
# may the tests. The core
# (the seam and every layer from base to app) reaches neither.
def may_include_backend(path, backend):
    parts = path.parts
    if parts[0] != "src":
        return True
    own = "/".join(parts[1:])
    return parts[1] == "entry" or backend_of(own) == backend or (parts[1] in ("dry", "check") and backend == "platform/sim")

faults = []
for path in sorted(pathlib.Path("src").rglob("*")) + sorted(pathlib.Path("tests").rglob("*")):
    if path.suffix not in (".h", ".cpp") or not path.is_file():
        continue
    own = layer_of(path)
    if own is None:
        continue
    for target in include.findall(path.read_text(errors="replace")):
        backend = backend_of(target)
        if backend and not may_include_backend(path, backend):
            faults.append(f"{path}: includes {target}, a backend, which the core never includes")
            continue
        head = target.split("/")[0]
        if head not in rank or rank[head] <= own:
            continue
        faults.append(f"{path}: includes {target}, a layer above its own")

for fault in faults:
    print(fault)
if faults:
    print(f"layer check: {len(faults)} fault(s); layers, lowest first: {' < '.join(order)}; "
          "the core includes no backend")
    sys.exit(1)
print("layer check: every include points down, and no core folder includes a backend")
PY
