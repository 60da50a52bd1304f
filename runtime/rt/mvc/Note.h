#pragma once
// Notification names that carry the type of their body.
//
// A name is declared once, with the C++ type of the body it carries
// (`void` for none); sending another body is a compile error:
//
//   inline constexpr rt::Note<AlertOptions> SHOW_ALERT{"SHOW_ALERT"};
//   inline constexpr rt::Note<void> HIDE_ALERT{"HIDE_ALERT"};
//
//   send(SHOW_ALERT, options);            // a Notifier or the Facade
//   send(HIDE_ALERT);
//   if (const AlertOptions* o = note.body(SHOW_ALERT)) ...   // a receiver
//
// The body type may be only declared (`struct AlertOptions;`) where the
// name is declared; senders and receivers see the whole type. A name whose
// body has not been declared yet is a `Note<UndeclaredBody>`: nothing can
// send, receive or bind it until its table declares the body.
//
// Names known only at run time (a follow-up chosen by the sender, the name
// the dispatch table gives a frame) travel as a RuntimeName with a NoteBody,
// through the one text path Facade::sendByName; the facade checks such a
// body against the declared type of its name (see Facade.h).
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace rt {

// One address per C++ type, available without the type's definition: the
// declarations of notification names name body types they do not see.
template <class T>
struct BodyTag {
    static constexpr char id = 0;
};
template <class T>
constexpr const void* bodyTag() {
    return &BodyTag<std::remove_cv_t<T>>::id;
}

// The body type of a name nobody has declared yet.
struct UndeclaredBody;

template <class B>
struct Note {
    using Body = B;
    const char* name;

    // The text of the name, for lists of interests and command bindings. A
    // name whose body nobody has declared has none: it cannot be listened
    // for, bound or sent until its table declares the body.
    operator std::string() const requires(!std::is_same_v<B, UndeclaredBody>) { return name; }
    constexpr explicit operator const char*() const { return name; }
    friend constexpr bool operator==(const Note& note, std::string_view text) { return text == note.name; }
};

// A declared name of any body type, for sending it without its body: a
// name whose body is optional (a refresh without its value) or that has
// none. A name whose body is not declared yet does not convert to it.
struct AnyNote {
    template <class B>
    requires(!std::is_same_v<B, UndeclaredBody>) constexpr AnyNote(const Note<B>& note) : name(note.name) {}
    const char* name;
};

// A notification name known only at run time: a board's follow-up chosen
// by its sender, the name the dispatch table gives a received frame. A
// typed name (Note) does not convert to it; it is sent with send().
class RuntimeName {
public:
    RuntimeName(std::string text) : text_(std::move(text)) {}
    RuntimeName(const char* text) : text_(text) {}
    RuntimeName(std::string_view text) : text_(text) {}
    template <class B>
    RuntimeName(const Note<B>&) = delete;

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The body of one notification: any copyable value. Text is always held as
// std::string (a literal or `const char*` is turned into one), so a text
// body has one C++ type whoever sends it.
class NoteBody {
    template <class T>
    using Stored =
        std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>,
                           std::string, std::decay_t<T>>;

public:
    NoteBody() = default;
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, NoteBody> && !std::is_same_v<std::decay_t<T>, std::any>)
        NoteBody(T&& value)
        : value_(Stored<T>(std::forward<T>(value))), tag_(bodyTag<Stored<T>>()) {}

    bool has_value() const { return value_.has_value(); }
    // The value when it is a T, else null.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&value_);
    }
    // bodyTag<T>() of the value's type; null when there is no value.
    const void* tag() const { return tag_; }
    const std::type_info& type() const { return value_.type(); }

private:
    std::any value_;
    const void* tag_ = nullptr;
};

// A name and the type its table declares for it, for the facade's check of
// bodies sent by name.
struct DeclaredBody {
    const char* name;
    const void* tag;       // bodyTag<Body>(); bodyTag<void>() for none
    const char* typeName;  // the type as the table spells it
};

}  // namespace rt
