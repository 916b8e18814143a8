// The extension's client: it starts zemok-check --lsp for ZEMOK scripts and hands the editor's
// settings to it. On Windows the server is the zemok-check.exe the package holds; elsewhere the
// program the setting zemok.server.path names (zemok-check on the PATH without it).
const path = require("path");
const vscode = require("vscode");
const { LanguageClient } = require("vscode-languageclient/node");

let client;

function serverCommand(context, settings) {
  const configured = settings.get("server.path");
  if (configured) return configured;
  if (process.platform === "win32") return context.asAbsolutePath(path.join("bin", "zemok-check.exe"));
  return "zemok-check";
}

function activate(context) {
  const settings = vscode.workspace.getConfiguration("zemok");
  const server = { command: serverCommand(context, settings), args: ["--lsp"] };
  client = new LanguageClient("zemok", "ZEMOK checker", { run: server, debug: server }, {
    documentSelector: [{ language: "zemok" }],
    initializationOptions: { codePage: settings.get("codePage"), disable: settings.get("disable") },
    synchronize: { configurationSection: "zemok" },
  });
  context.subscriptions.push(client);
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate, serverCommand };
