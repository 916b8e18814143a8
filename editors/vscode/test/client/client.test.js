// The extension's client as the package holds it: one bundled file that needs nothing but the
// editor's own "vscode" module and Node's, which starts the server the platform calls for; and
// the word pattern, which takes the language's names whole.
const assert = require("node:assert");
const fs = require("node:fs");
const Module = require("node:module");
const path = require("node:path");
const test = require("node:test");

const root = path.join(__dirname, "..", "..");
const bundle = path.join(root, "dist", "extension.js");

// A stand-in for the editor's API, enough for the client to load.
function loadWithFakeEditor() {
  const handler = {
    get: (target, key) => (key in target ? target[key] : (target[key] = new Proxy(function () {}, handler))),
    construct: () => new Proxy({}, handler),
    apply: () => new Proxy({}, handler),
  };
  const fake = new Proxy({}, handler);
  const load = Module._load;
  Module._load = function (request, ...rest) {
    return request === "vscode" ? fake : load.call(this, request, ...rest);
  };
  try {
    delete require.cache[bundle];
    return require(bundle);
  } finally {
    Module._load = load;
  }
}

test("the bundle is one file that needs only vscode and Node's own modules", () => {
  const text = fs.readFileSync(bundle, "utf8");
  const needed = new Set([...text.matchAll(/require\("([^"]+)"\)/g)].map((m) => m[1]));
  for (const name of needed) assert.ok(name === "vscode" || Module.isBuiltin(name), name + " is not bundled");
  const manifest = JSON.parse(fs.readFileSync(path.join(root, "package.json"), "utf8"));
  assert.strictEqual(manifest.main, "./dist/extension.js");
  assert.ok(manifest.activationEvents.includes("onLanguage:zemok"));
});

test("the server is the packed zemok-check.exe on Windows, else the setting's or the PATH's", () => {
  const client = loadWithFakeEditor();
  const context = { asAbsolutePath: (p) => path.join("/ext", p) };
  const setting = (value) => ({ get: (key) => (key === "server.path" ? value : undefined) });
  const platform = Object.getOwnPropertyDescriptor(process, "platform");
  try {
    Object.defineProperty(process, "platform", { value: "win32" });
    assert.strictEqual(client.serverCommand(context, setting("")), path.join("/ext", "bin", "zemok-check.exe"));
    Object.defineProperty(process, "platform", { value: "linux" });
    assert.strictEqual(client.serverCommand(context, setting("")), "zemok-check");
    assert.strictEqual(client.serverCommand(context, setting("/opt/zemok/zemok-check")), "/opt/zemok/zemok-check");
  } finally {
    Object.defineProperty(process, "platform", platform);
  }
});

test("the word pattern takes $NAME, $$NAME and %...% whole", () => {
  const config = JSON.parse(fs.readFileSync(path.join(root, "language-configuration.json"), "utf8"));
  const pattern = new RegExp(config.wordPattern, "g");
  const cases = [
    ["SET $COUNT=0", "$COUNT"],
    ["INC $$TICKET", "$$TICKET"],
    ["COPY %$SRC% D:\\", "%$SRC%"],
    ["IF %$A%==%$B% GOTO done", "%$B%"],
    ["GOTO done", "done"],
  ];
  for (const [line, word] of cases) {
    const words = line.match(pattern);
    assert.ok(words.includes(word), line + ": " + JSON.stringify(words));
  }
});
