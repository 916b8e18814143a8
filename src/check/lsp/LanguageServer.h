// zemok-check --lsp: a Language Server Protocol server on two file descriptors (standard input
// and output). The editor sends the open scripts' texts; the server checks each change and
// answers hover, completion, definitions, references, rename, the outline, folds and quick
// fixes from what the checker read.
#pragma once

namespace zemok::check::lsp {

// `codePage`: the ANSI code page scripts are read in (0: the system's own); the editor's
// initialization option "codePage" takes its place. Returns the exit code: 0 after shutdown and
// exit, 1 when the input ends or breaks without them.
int runLanguageServer(int inFd, int outFd, unsigned codePage);

} // namespace zemok::check::lsp
