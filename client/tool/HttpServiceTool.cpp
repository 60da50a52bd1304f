/*
 * Sends web requests and hands the reply or an error text to one of two callbacks. request() files
 * each loader under a new id, and the loader's listeners use that id to take it out through
 * finish() before they call back. Inside its own callback a request is therefore no longer
 * pending.
 */
#include "tool/HttpServiceTool.h"

#include "GameLogic/ClassReset.h"

#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/http/UrlLoader.h"

HttpServiceTool& HttpServiceTool::instance() {
    static HttpServiceTool tool;
    return tool;
}

void HttpServiceTool::request(const std::string& url, const Variables& param, Result resultFunction,
                              Result falutFunction, const std::string& method) {
    const int id = ++nextId_;
    auto loader = std::make_shared<rt::UrlLoader>();
    loaders_[id] = loader;
    // The listeners capture a bare pointer, because a shared one would let the loader own itself
    // through its listeners and never be freed.
    auto* raw = loader.get();
    loader->addEventListener(rt::Event::COMPLETE, [this, id, raw, resultFunction](rt::Event&) {
        const std::string text = raw->text();
        finish(id);
        if (resultFunction) resultFunction(text);
    });
    loader->addEventListener(rt::ErrorEvent::IO_ERROR, [this, id, raw, falutFunction](rt::Event&) {
        const std::string error = "errorID:" + std::to_string(raw->errorID());
        finish(id);
        if (falutFunction) falutFunction(error);
    });
    rt::UrlRequest req(url, method);
    req.variables = param;
    req.timeoutMs = static_cast<double>(rt::Settings::get().integer(TIMEOUT_SETTING, DEFAULT_TIMEOUT_MS));
    loader->load(req);
}

void HttpServiceTool::finish(int id) {
    auto it = loaders_.find(id);
    if (it == loaders_.end()) return;
    // The loader is dispatching: free it on the next turn.
    auto loader = std::move(it->second);
    loaders_.erase(it);
    // The empty body is enough: the capture keeps the loader alive until the timer lets go of the
    // function.
    rt::setTimeout([loader] {}, 0);
}

void HttpServiceTool::cancelAll() {
    for (auto& [id, loader] : loaders_) loader->close();
    loaders_.clear();
}

// Requests of the launcher still under way.
GAME_CLASS_RESET(HttpServiceTool, Program) { HttpServiceTool::instance().cancelAll(); }
