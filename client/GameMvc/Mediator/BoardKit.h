#pragma once
// The few helpers every board's mediator uses on its skin: a client text by
// id, the html of a text field, whether a part shows, and a child by name
// as the type the board needs. Each takes a missing part (null, or not of
// the type) as nothing to do.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

namespace boardkit {

// The client text of that id ("" when missing), brackets made tags.
inline std::string text(uint32_t id) { return ClientText::get(id); }

// The field's html, when the part is a text field.
inline void setHtml(const std::shared_ptr<rt::DisplayObject>& field, const std::string& html) {
    if (auto* f = dynamic_cast<rt::TextField*>(field.get())) f->setHtmlText(html);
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

}  // namespace boardkit
