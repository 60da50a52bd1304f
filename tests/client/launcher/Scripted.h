#pragma once
// Scripted stand-ins of the native plug-ins: a channel SDK and an update
// extension that record every call and answer what the test chose.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ChannelSdk.h"
#include "sdk/updategame/ExtensionContext.h"
#include "sdk/updategame/gameupdateContextAne.h"

namespace launcher {

class ScriptedChannelSdk : public ChannelSdk {
public:
    // "init", "login", "pay", "enterUserCenter", "notifyZone", ...
    std::vector<std::string> calls;
    InitArgs initArgs;
    PayArgs payArgs;
    std::vector<std::string> zone;
    // Stays at -1 until showFloatButton is called, which tells a button at 0, 0 from none.
    double floatX = -1, floatY = -1;

    // Compares the whole entry, so calls recorded with a value need it too: "setLogLevel 1" is
    // counted, "setLogLevel" alone is not.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }
    // Raises the callback as the SDK would.
    void fire(const std::string& type, int code, nlohmann::json data = nlohmann::json::object()) {
        ChannelSdkEvent e(type, code, std::move(data));
        dispatchEvent(e);
    }

    void setLogLevel(int level) override { calls.push_back("setLogLevel " + std::to_string(level)); }
    void setOrientation(int o) override { calls.push_back("setOrientation " + std::to_string(o)); }
    void init(const InitArgs& args) override {
        initArgs = args;
        calls.push_back("init");
    }
    // The arguments are dropped; a test can see that a login was asked for, but not with what.
    void login(bool, const std::string&) override { calls.push_back("login"); }
    void pay(const PayArgs& args) override {
        payArgs = args;
        calls.push_back("pay");
    }
    void enterUserCenter() override { calls.push_back("enterUserCenter"); }
    void notifyZone(const std::string& z, const std::string& id, const std::string& name) override {
        zone = {z, id, name};
        calls.push_back("notifyZone");
    }
    void showFloatButton(double x, double y) override {
        floatX = x;
        floatY = y;
        calls.push_back("showFloatButton");
    }
    void queryMemberInfo() override { calls.push_back("queryMemberInfo"); }
};

// Installs a factory of scripted SDKs; `sdk` is the last one made.
struct ScriptedChannel {
    // Does not own the SDK: the unique_ptr goes to whoever called the factory, and this pointer
    // dangles once that owner lets go.
    ScriptedChannelSdk* sdk = nullptr;
    rt::DisplayObjectContainer* host = nullptr;
    void install() {
        // The factory captures this object by address, so it must outlive the last creation or be
        // replaced first, as resetSingletons does.
        ChannelSdk::install([this](rt::DisplayObjectContainer* h) {
            auto made = std::make_unique<ScriptedChannelSdk>();
            sdk = made.get();
            host = h;
            return made;
        });
    }
};

class ScriptedUpdateExtension : public ExtensionContext {
public:
    std::map<std::string, Answer> answers;  // by function
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;

    Answer call(const std::string& function, const std::vector<std::string>& args) override {
        calls.emplace_back(function, args);
        auto it = answers.find(function);
        // A function without a scripted answer gives nullopt, the same as one scripted to answer
        // nothing, but the call is recorded either way.
        return it == answers.end() ? std::nullopt : it->second;
    }
    void report(const std::string& code, const std::string& level) { status(code, level); }
    // Installs this object as the update plug-in.
    static std::shared_ptr<ScriptedUpdateExtension> install() {
        auto ext = std::make_shared<ScriptedUpdateExtension>();
        // The factory holds a shared_ptr and returns the same object each time, so calls from
        // several contexts end up in one list in the order they came.
        ExtensionContext::install(gameupdateContextAne::EXTENSION_ID, [ext](const std::string&) { return ext; });
        return ext;
    }
    int count(const std::string& function) const {
        int n = 0;
        for (const auto& c : calls) n += c.first == function;
        return n;
    }
};

}  // namespace launcher
