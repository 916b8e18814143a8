/*
 * Reads JSON-RPC messages in a loop, answers requests from an analysis of the document they name,
 * and sends diagnostics once no more input is waiting. Notifications change the stored texts and
 * drop the analyses made from them; analysisOf builds an analysis again when a request or
 * publishChanged next needs it. The check options are shared by all open documents, so a change of
 * settings drops every analysis. Requests are refused until initialize has succeeded and again
 * after shutdown, and the exit code is 0 only when exit follows shutdown.
 */
#include "check/lsp/LanguageServer.h"

#include "check/RuleCatalog.h"
#include "check/TextInput.h"
#include "check/lsp/Analysis.h"
#include "zemok_version.h"

#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace zemok::check::lsp {

namespace {

// Error codes of JSON-RPC and the protocol.
constexpr int methodNotFound = -32601, invalidParams = -32602, invalidRequest = -32600, serverNotInitialized = -32002,
              requestFailed = -32803;

// Not derived from std::exception, so a handler for that type does not catch it: handle needs a
// separate clause wherever one may arrive.
struct RequestError {
    int code;
    std::string message;
};

struct OpenDocument {
    TextDocument text;
    std::unique_ptr<Analysis> analysis; // none while a change is not yet checked
    // Kept apart from `analysis`, because a request such as hover can build the analysis before
    // its diagnostics have been sent.
    bool published = false;
};

// Holds the channel by reference, so the channel must outlive it; runLanguageServer declares the
// channel first for that reason.
class Server {
  public:
    Server(protocol::MessageChannel& channel, unsigned codePage) : channel_(channel) {
        options_.codePage = effectiveCodePage(codePage);
    }
    // False once the editor said exit.
    bool handle(const Json& message);
    void publishChanged();
    int exitCode() const { return shutDown_ ? 0 : 1; }

  private:
    Json answer(const std::string& method, const Json& params);
    Json initialize(const Json& params);
    void notice(const std::string& method, const Json& params);
    const Analysis& analysisOf(const Json& params);
    OpenDocument& documentOf(const std::string& uri);

    protocol::MessageChannel& channel_;
    CheckOptions options_;
    // Made on first use by analysisOf, and replaced there when its number no longer matches
    // options_.codePage.
    std::unique_ptr<CodePage> ansi_;
    // Keyed by the URI as the editor writes it; an entry lives from didOpen to didClose.
    std::map<std::string, OpenDocument> documents_;
    bool initialized_ = false, shutDown_ = false;
};

Json capabilities() {
    // Change kind 2 asks the editor for incremental edits; applyChange takes these and whole texts
    // alike.
    return {{"textDocumentSync", {{"openClose", true}, {"change", 2}}},
            {"hoverProvider", true},
            {"completionProvider", {{"triggerCharacters", {"%", "$", " "}}}},
            {"definitionProvider", true},
            {"referencesProvider", true},
            {"renameProvider", true},
            {"documentSymbolProvider", true},
            {"foldingRangeProvider", true},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}}};
}

// The editor's settings: {"codePage": 850, "disable": ["unset-variable"]}.
void takeSettings(const Json& settings, CheckOptions& options) {
    // Settings that are null or otherwise no object leave the options as they are.
    if (!settings.is_object()) return;
    if (settings.contains("codePage")) {
        // 0 stands for the system's own page and skips the test. An unknown number throws before
        // the assignment, so the former page stays in force.
        unsigned number = settings.at("codePage").get<unsigned>();
        if (number != 0 && !CodePage(number).known())
            throw RequestError{invalidParams, "codePage " + std::to_string(number) + " cannot be converted here"};
        options.codePage = effectiveCodePage(number);
    }
    // Names that are not known rules are passed over without an error.
    for (const Json& rule : settings.value("disable", Json::array()))
        if (isKnownRule(rule.get<std::string>())) options.disabledRules.insert(rule.get<std::string>());
}

Json Server::initialize(const Json& params) {
    // Settings come before the flag: if the code page is refused on the first initialize, the
    // editor gets the error and the server still counts as not initialized.
    takeSettings(params.value("initializationOptions", Json::object()), options_);
    initialized_ = true;
    return {{"capabilities", capabilities()},
            {"serverInfo", {{"name", "zemok-check"}, {"version", ZEMOK_VERSION_STRING}}}};
}

// Uses find rather than operator[], which would create an entry for a URI that was never opened.
OpenDocument& Server::documentOf(const std::string& uri) {
    auto found = documents_.find(uri);
    if (found == documents_.end()) throw RequestError{invalidParams, "no open document " + uri};
    return found->second;
}

// Returns the stored analysis, or checks and indexes the text first when a change has dropped it.
// The reference holds until the document is next changed, reopened or closed, or the settings
// change.
const Analysis& Server::analysisOf(const Json& params) {
    std::string uri = params.at("/textDocument/uri"_json_pointer).get<std::string>();
    OpenDocument& open = documentOf(uri);
    if (!open.analysis) {
        if (!ansi_ || ansi_->number() != options_.codePage) ansi_ = std::make_unique<CodePage>(options_.codePage);
        CheckResult checked = checkScriptWhole(std::make_unique<TextInput>(open.text.text()), options_);
        // The index has to be read before `checked` is moved into the Analysis on the next line.
        ScriptIndex index = indexScript(checked.script);
        open.analysis.reset(new Analysis{uri, open.text, *ansi_, std::move(checked), std::move(index)});
    }
    return *open.analysis;
}

Json Server::answer(const std::string& method, const Json& params) {
    // Built once, on the first call. The two lambdas fit functions that need no params to the
    // common signature.
    static const std::map<std::string, std::function<Json(const Analysis&, const Json&)>> features = {
        {"textDocument/hover", hover},
        {"textDocument/completion", completion},
        {"textDocument/definition", definition},
        {"textDocument/references", references},
        {"textDocument/rename", rename},
        {"textDocument/documentSymbol", [](const Analysis& a, const Json&) { return documentSymbols(a); }},
        {"textDocument/foldingRange", [](const Analysis& a, const Json&) { return foldingRanges(a); }},
        {"textDocument/codeAction", codeActions},
    };
    // Stands ahead of the state checks, since initialize is the one request that must pass while
    // initialized_ is false.
    if (method == "initialize") return initialize(params);
    if (!initialized_) throw RequestError{serverNotInitialized, "initialize comes first"};
    if (shutDown_) throw RequestError{invalidRequest, "the server is shut down"};
    if (method == "shutdown") {
        shutDown_ = true;
        // Becomes a JSON null, so the reply still carries a result.
        return nullptr;
    }
    auto feature = features.find(method);
    // Tested before analysisOf runs, so an unknown method is reported as such, whatever its params
    // hold.
    if (feature == features.end()) throw RequestError{methodNotFound, "no method " + method};
    return feature->second(analysisOf(params), params);
}

void Server::notice(const std::string& method, const Json& params) {
    if (!initialized_) return;
    if (method == "workspace/didChangeConfiguration") {
        takeSettings(params.value("/settings/zemok"_json_pointer, Json::object()), options_);
        // Code page and disabled rules affect the findings of every document; clearing `published`
        // makes publishChanged check and send them all again.
        for (auto& [uri, open] : documents_) {
            open.analysis.reset();
            open.published = false;
        }
        return;
    }
    if (method != "textDocument/didOpen" && method != "textDocument/didChange" && method != "textDocument/didClose")
        return;
    std::string uri = params.at("/textDocument/uri"_json_pointer).get<std::string>();
    if (method == "textDocument/didOpen") {
        const Json& document = params.at("textDocument");
        // emplace keeps an existing entry, so without this erase a document opened twice would
        // retain its old text.
        documents_.erase(uri);
        documents_.emplace(
            uri, OpenDocument{TextDocument(document.at("text").get<std::string>(), document.value("version", 0L)),
                              nullptr, false});
    } else if (method == "textDocument/didChange") {
        OpenDocument& open = documentOf(uri);
        // Order matters: each range refers to the text that the changes before it have produced.
        for (const Json& change : params.at("contentChanges"))
            open.text.applyChange(change);
        open.text.setVersion(params.value("/textDocument/version"_json_pointer, open.text.version()));
        open.analysis.reset();
        open.published = false;
    } else {
        documents_.erase(uri);
        // An empty list clears the editor's marks. publishChanged goes through open documents
        // only, so nothing would remove them later.
        channel_.write({{"jsonrpc", "2.0"},
                        {"method", "textDocument/publishDiagnostics"},
                        {"params", {{"uri", uri}, {"diagnostics", Json::array()}}}});
    }
}

bool Server::handle(const Json& message) {
    if (!message.is_object() || !message.contains("method")) return true; // a response, or garbage
    std::string method = message.value("method", "");
    Json params = message.value("params", Json::object());
    if (method == "exit") return false;
    // A message without an id is a notification and gets no reply, not even for an error.
    if (!message.contains("id")) {
        try {
            notice(method, params);
        } catch (const std::exception&) {
            // A malformed notification has no one to answer; the document stays as it was.
        } catch (const RequestError&) {}
        return true;
    }
    Json reply = {{"jsonrpc", "2.0"}, {"id", message["id"]}};
    try {
        // The right side is evaluated first, so if answer throws, no "result" key is left beside
        // the error.
        reply["result"] = answer(method, params);
    } catch (const RequestError& error) {
        reply["error"] = {{"code", error.code}, {"message", error.message}};
    } catch (const std::invalid_argument& error) {
        // This clause must precede the one for std::exception, its base class. rename throws
        // invalid_argument for a name it refuses, and the text reaches the editor as a failed
        // request.
        reply["error"] = {{"code", requestFailed}, {"message", error.what()}};
    } catch (const std::exception& error) {
        reply["error"] = {{"code", invalidParams}, {"message", std::string("malformed params: ") + error.what()}};
    }
    channel_.write(reply);
    return true;
}

void Server::publishChanged() {
    for (auto& [uri, open] : documents_) {
        if (open.published) continue;
        // Builds params in the shape of a request's, so that analysisOf serves both callers.
        const Analysis& analysis = analysisOf({{"textDocument", {{"uri", uri}}}});
        channel_.write(
            {{"jsonrpc", "2.0"},
             {"method", "textDocument/publishDiagnostics"},
             {"params", {{"uri", uri}, {"version", open.text.version()}, {"diagnostics", diagnosticsOf(analysis)}}}});
        open.published = true;
    }
}

} // namespace

int runLanguageServer(int inFd, int outFd, unsigned codePage) {
    protocol::MessageChannel channel(inFd, outFd);
    Server server(channel, codePage);
    try {
        while (std::optional<Json> message = channel.read()) {
            if (!server.handle(*message)) return server.exitCode();
            // Changes that come in a burst are checked once, when the editor pauses.
            if (!channel.inputWaiting()) server.publishChanged();
        }
    } catch (const protocol::FramingError& error) {
        // Goes to standard error because standard output may be carrying the protocol.
        std::cerr << "zemok-check --lsp: " << error.what() << "\n";
    }
    // Reached when read gives no message or the framing breaks, even if shutdown came before; only
    // exit returns through exitCode.
    return 1;
}

} // namespace zemok::check::lsp
