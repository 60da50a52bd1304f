#pragma once
// What the tooltips keep per area: the one text slot that ToolTip and
// HelpToolTip share (the last registration of an area sets its text for
// both), and the listeners each tooltip holds on the area. Both die with
// the area.
#include <map>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

namespace TipText {

// A tip's text field: white "宋体" 14 with 5 between lines, several lines,
// not selectable.
std::shared_ptr<rt::TextField> makeLabel();

void set(rt::DisplayObject& area, const std::string& text);
// The area's text, "" when it has none.
std::string get(const rt::DisplayObject& area);

}  // namespace TipText

// Listener scopes of one tooltip per area and mode.
class TipHooks {
public:
    // The area's scope of that mode, or null.
    rt::ListenerScope* find(const rt::DisplayObject& area, int mode);
    // The area's scope of that mode, made empty when new.
    rt::ListenerScope& make(rt::DisplayObject& area, int mode);
    // Drops every scope of the area (its listeners go).
    void drop(const rt::DisplayObject& area);

private:
    struct Entry {
        std::weak_ptr<rt::DisplayObject> area;
        std::map<int, std::unique_ptr<rt::ListenerScope>> scopes;
    };
    Entry* entry(const rt::DisplayObject& area);
    std::map<const rt::DisplayObject*, Entry> entries_;
};
