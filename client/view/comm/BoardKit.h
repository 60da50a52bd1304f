#pragma once
// The few helpers every board, page and cell uses on its skin: its parts
// by name (bound once to the skin and the owner's name), a client text by
// id with its "{0}" placeholders filled, the html of a text field, whether
// a part shows, a part that lets taps through, and the masked yes / no
// question. A missing part (no child of that name, or not of
// the type asked) gives one line naming the owner and the part, and is
// null: the setters take it as nothing to do.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

namespace boardkit {

// The client text of that id ("" when missing), brackets made tags.
inline std::string text(uint32_t id) { return ClientText::get(id); }

// The text with each "{i}" replaced by values[i], wherever it occurs; a
// placeholder without its value stays as it is.
std::string fill(std::string_view text, std::span<const std::string> values);

// A value as a placeholder shows it: a number in decimal, anything else as text.
template <class V>
std::string placeholder(const V& value) {
    if constexpr (std::is_arithmetic_v<V>) return std::to_string(value);
    else return std::string(value);
}

// The client text of that id with its "{0}", "{1}", ... filled in.
template <class... Values>
requires(sizeof...(Values) > 0) std::string text(uint32_t id, const Values&... values) {
    const std::string shown[] = {placeholder(values)...};
    return fill(ClientText::get(id), shown);
}

// The field's html, when the part is a text field.
inline void setHtml(const std::shared_ptr<rt::DisplayObject>& field, const std::string& html) {
    if (auto* f = dynamic_cast<rt::TextField*>(field.get())) f->setHtmlText(html);
}

// The masked question with a yes and a no button whose yes runs `yes`: the
// client text of that id, or the rich text given.
void askYesNo(uint32_t textId, std::function<void()> yes);
void askYesNo(std::string text, std::function<void()> yes);

// The part, taking no taps of its own: a label or a mark over a button lets
// them through to what lies below. A part that takes none anyway (a plain
// shape or picture), or no part, is left as it is.
template <class P>
std::shared_ptr<P> mouseOff(std::shared_ptr<P> part) {
    if (auto* touch = dynamic_cast<rt::InteractiveObject*>(part.get())) touch->setMouseEnabled(false);
    return part;
}

// Shows or hides the part.
inline void setShown(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

// The skin child of that name as T (null when missing or of another type;
// a missing child gives one line naming the owner and the child).
template <class T = rt::DisplayObject>
std::shared_ptr<T> child(const rt::DisplayObject* skin, std::string_view name, std::string_view owner) {
    return std::dynamic_pointer_cast<T>(rt::skinPart(skin, name, owner));
}

// The parts of one skin, bound to it and to the name of their owner:
//
//   boardkit::Parts parts(board, NAME);
//   okBtn = parts.child("okBtn");
//   title = parts.text("titleText");
//   list = parts.as<VList>("list");
//   parts.setHtml("descText", boardkit::text(TEXT_DESC, count));
//
// The skin is not owned: the parts are read while it lives.
class Parts {
public:
    Parts(const rt::DisplayObject* skin, std::string_view owner) : skin_(skin), owner_(owner) {}
    Parts(const std::shared_ptr<rt::DisplayObject>& skin, std::string_view owner) : Parts(skin.get(), owner) {}

    // The part of that name (null, with one line, when missing). Parts of
    // no skin are all null without a line: whoever had no skin said so.
    std::shared_ptr<rt::DisplayObject> child(std::string_view name) const {
        return skin_ ? rt::skinPart(skin_, name, owner_) : nullptr;
    }
    // The part as a T (null, with one line, when missing or of another type).
    template <class T>
    std::shared_ptr<T> as(std::string_view name) const {
        auto part = child(name);
        auto typed = std::dynamic_pointer_cast<T>(part);
        if (part && !typed) rt::trace(owner_ + ": the skin's part is of another type:", std::string(name));
        return typed;
    }
    // The text field of that name.
    std::shared_ptr<rt::TextField> text(std::string_view name) const { return as<rt::TextField>(name); }
    // Writes the html into the text field of that name.
    void setHtml(std::string_view name, const std::string& html) const {
        if (auto field = text(name)) field->setHtmlText(html);
    }
    // The parts of a part of this skin (a row, a panel), under the same
    // owner; they hold that part.
    Parts in(std::string_view name) const { return Parts(child(name), owner_, Held{}); }

private:
    struct Held {};
    Parts(std::shared_ptr<rt::DisplayObject> part, std::string owner, Held)
        : held_(std::move(part)), skin_(held_.get()), owner_(std::move(owner)) {}

    std::shared_ptr<rt::DisplayObject> held_;
    const rt::DisplayObject* skin_ = nullptr;
    std::string owner_;
};

}  // namespace boardkit
