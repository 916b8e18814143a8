#!/usr/bin/env bash
# Fails when a file under src/ or tests/ includes a header of a layer above its own, and when a
# core folder (the seam platform/ and every layer from base/ to app/) includes a backend
# (platform/win32/, platform/sim/); the dry run (dry/) and the checker (check/), tools that
# run on the simulated desktop, may include it. Layers,
# lowest first: platform < base < variables < files < windows < dialogs < engine < protocol (the
# message framing of the debug adapter and the language server) < check < app < record (the
# recording of a run, zemok.exe /R) < dry < entry. The backends platform/win32 and platform/sim may include platform/ and base/ (and their
# own folder); the program entries (src/entry: WinMain, the dry run's main) are above every layer.
# A test sits in the layer of the folder it mirrors (tests/unit/files/... is files); the test
# harness (tests/unit/support) and the end-to-end tools are above every layer. There is no
# exception.
#
# The includes are those the compiler reads: each file is preprocessed (g++ -H, with the include
# directories of the build), and the headers it opens directly are checked wherever they were
# found, so `<engine/X.h>` and `"../engine/X.h"` count as "engine/X.h" does. ZEMOK_JOBS files are
# preprocessed at once (as many as there are processors by default). Arguments name the files to
# check (paths from the repository's top); without any, every file is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - "$@" <<'PY'
import concurrent.futures, os, pathlib, subprocess, sys

order = ["platform", "base", "variables", "files", "windows", "dialogs", "engine", "protocol", "check", "app",
         "record", "dry", "entry"]
rank = {name: i for i, name in enumerate(order)}
top = len(order)
# The include directories of the native build. The system's headers are not searched (-nostdinc):
# they belong to no layer, and reading them would make the check ten times slower; a header that
# is not found (those, a generated one) is not followed (-MG).
include_dirs = ["src", "resources", "tests/unit"]
root = pathlib.Path.cwd()


def direct_includes(path):
    """The files of the repository that the compiler opens directly for `path`, relative to src/
    (or to the repository, for a file outside src/)."""
    command = ["g++", "-std=c++17", "-x", "c++", "-nostdinc", "-nostdinc++", "-MM", "-MG", "-MF", os.devnull, "-H"]
    command += [f"-I{d}" for d in include_dirs] + [str(path)]
    done = subprocess.run(command, capture_output=True, text=True, errors="replace")
    if done.returncode != 0:
        sys.exit(f"layer check: the compiler could not read {path}:\n{done.stderr}")
    found = []
    for line in done.stderr.splitlines():
        if not line.startswith(". "):
            continue  # deeper includes are checked in the files that make them
        target = pathlib.Path(os.path.normpath(root / line[2:]))
        if root not in target.parents:
            continue  # the system's headers
        relative = target.relative_to(root)
        found.append(str(relative.relative_to("src")) if relative.parts[0] == "src" else str(relative))
    return found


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

named = [pathlib.Path(arg) for arg in sys.argv[1:]]
every = sorted(pathlib.Path("src").rglob("*")) + sorted(pathlib.Path("tests").rglob("*"))
paths = [path for path in named or every
         if path.suffix in (".h", ".cpp") and path.is_file() and layer_of(path) is not None]
with concurrent.futures.ThreadPoolExecutor(int(os.environ.get("ZEMOK_JOBS") or os.cpu_count() or 2)) as pool:
    includes = dict(zip(paths, pool.map(direct_includes, paths)))

faults = []
for path in paths:
    own = layer_of(path)
    for target in includes[path]:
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
