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
// body has not been declared yet is a `Note<UndeclaredBody>`: it can be
// listened for and sent by name, but not sent typed.
//
// Names known only at run time (a follow-up chosen by the sender, a binding
// read from a table) travel as text with a NoteBody; the facade checks such
// a body against the declared type of its name (see Facade.h).
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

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

    constexpr operator const char*() const { return name; }
    operator std::string() const { return name; }
    friend constexpr bool operator==(const Note& note, std::string_view text) { return text == note.name; }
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
