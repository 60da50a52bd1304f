#pragma once
// The base of every command whose notification carries a body. The body is
// unwrapped here, once, with the type its name declares, and handed to run:
//
//   class HideUICmd : public NoteCommand<EventConst::HIDE_UI> {   // std::string
//       void run(const std::string& mediatorName) override;
//   };
//
// A notification without a body, or with a body of another type (possible
// only for a name sent by text), ends the command with one diagnostic line
// naming the command, the notification and the type it takes. A command
// whose body is optional overrides runWithoutBody. Names without a body
// (rt::Note<void>) have run() only.
//
// A command's header includes the header that defines its body type (the
// name headers only declare it), so that the command can be made anywhere.
#include <string>
#include <type_traits>

#include "rt/core/TypeName.h"
#include "rt/mvc/Facade.h"

namespace command_detail {
// "<command>: <notification> carries no body / a <type>; it takes a <wanted>".
void traceBodyMismatch(const rt::Command& command, const rt::Notification& note, const std::string& wanted);
}  // namespace command_detail

template <class Body>
class BodyCommand : public rt::Command {
public:
    using BodyType = Body;

    void execute(const rt::Notification& note) final {
        if (const Body* body = note.bodyAs<Body>()) {
            run(*body);
        } else if (!note.hasBody()) {
            runWithoutBody(note);
        } else {
            command_detail::traceBodyMismatch(*this, note, rt::typeName<Body>());
        }
    }

protected:
    virtual void run(const Body& body) = 0;
    // Without a body: by default one diagnostic line and nothing else.
    virtual void runWithoutBody(const rt::Notification& note) {
        command_detail::traceBodyMismatch(*this, note, rt::typeName<Body>());
    }
};

template <>
class BodyCommand<void> : public rt::Command {
public:
    void execute(const rt::Notification&) final { run(); }

protected:
    virtual void run() = 0;
};

// The base of the command bound to `Name`: the body type is the one the
// name declares. A name whose body is not declared yet has no command.
template <const auto& Name>
requires(!std::is_same_v<typename std::remove_cvref_t<decltype(Name)>::Body, rt::UndeclaredBody>) using NoteCommand =
    BodyCommand<typename std::remove_cvref_t<decltype(Name)>::Body>;
