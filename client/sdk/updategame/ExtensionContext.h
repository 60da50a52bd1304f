#pragma once
// A native extension of the phone platform, as the client sees it: a context
// opened by extension id and context type, which answers named calls with
// text arguments at once (a text, or nothing), and raises status events
// (a code and a level text) whenever its native side reports something.
//
// On a desktop the built-in stand-ins answer (the update plug-in
// "com.tallowick.cd.update": DesktopUpdateExtension); tests install their
// own per extension id.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"

class StatusEvent : public rt::EventOf<StatusEvent> {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string type, std::string code, std::string level)
        : EventOf(std::move(type)), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

class ExtensionContext : public rt::EventDispatcher {
public:
    using Answer = std::optional<std::string>;
    using Factory = std::function<std::shared_ptr<ExtensionContext>(const std::string& contextType)>;

    // The context of that extension, or null (with a diagnostic) when the
    // platform has no such extension.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                    const std::string& contextType);
    // Replaces the stand-in of one extension id; an empty factory restores
    // the built-in one.
    static void install(const std::string& extensionId, Factory factory);

    ~ExtensionContext() override = default;
    virtual Answer call(const std::string& function, const std::vector<std::string>& args) = 0;

protected:
    // Raises a status event of the native side.
    void status(const std::string& code, const std::string& level) {
        StatusEvent e(StatusEvent::STATUS, code, level);
        dispatchEvent(e);
    }
};
