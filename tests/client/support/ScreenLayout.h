#pragma once
// Layout facts of a screen on the display tree, as a player sees it: which
// shown parts cover each other, which parts hang out of the stage, which
// texts are cut and which shown buttons carry no label. Each check gives one line per fault, so a
// test states the empty list and a failure names the parts.
//
//   EXPECT_EQ(layout::covered({{{"title", title}, {"first name", name}}}), layout::Lines{});
#include <string>
#include <utility>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

namespace layout {

using Lines = std::vector<std::string>;

struct Part {
    std::string name;
    const rt::DisplayObject* object = nullptr;
};

// On the stage, and visible together with every parent.
inline bool shown(const rt::DisplayObject* object) {
    if (!object || !object->stage()) return false;
    for (const rt::DisplayObject* o = object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

inline rt::Rect onStage(const rt::DisplayObject& object) { return object.getBounds(object.stage()); }

// What the object draws on the stage: the union of the drawings of the
// object and its descendants that are visible (hidden pages of a board do
// not count, as they do in its bounds).
inline rt::Rect shownOnStage(const rt::DisplayObject& object) {
    rt::Rect out;
    std::vector<const rt::DisplayObject*> open{&object};
    while (!open.empty()) {
        const rt::DisplayObject* o = open.back();
        open.pop_back();
        if (!o->visible()) continue;
        if (const rt::Rect own = o->contentBounds(); !own.isEmpty())
            out = out.united(o->concatenatedMatrix().transformRect(own));
        if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(o))
            for (const auto& child : box->children()) open.push_back(child.get());
    }
    return out;
}

inline std::string describe(const rt::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) +
           " x " + std::to_string(int(r.height)) + ")";
}

// "a meets b" for every pair whose parts are both shown and whose stage
// rectangles meet; "a is not shown" for a part that is missing or hidden.
inline Lines covered(const std::vector<std::pair<Part, Part>>& pairs) {
    Lines out;
    for (const auto& [a, b] : pairs) {
        bool both = true;
        for (const Part* p : {&a, &b})
            if (!shown(p->object)) out.push_back(p->name + " is not shown"), both = false;
        if (!both) continue;
        const rt::Rect ra = shownOnStage(*a.object), rb = shownOnStage(*b.object);
        if (ra.intersects(rb)) out.push_back(a.name + " " + describe(ra) + " meets " + b.name + " " + describe(rb));
    }
    return out;
}

// "a hangs out of the stage" for every shown part whose stage rectangle
// does not lie within the stage (a tolerance of one pixel for strokes).
inline Lines outsideStage(const std::vector<Part>& parts) {
    Lines out;
    for (const Part& p : parts) {
        if (!shown(p.object)) {
            out.push_back(p.name + " is not shown");
            continue;
        }
        const rt::Stage* stage = p.object->stage();
        const rt::Rect r = shownOnStage(*p.object);
        if (r.x < -1 || r.y < -1 || r.right() > stage->stageWidth() + 1 || r.bottom() > stage->stageHeight() + 1)
            out.push_back(p.name + " " + describe(r) + " hangs out of the stage");
    }
    return out;
}

// "a is cut" for every shown text field whose text is wider (or, wrapped,
// taller) than its box.
inline Lines cutTexts(const std::vector<Part>& parts) {
    Lines out;
    for (const Part& p : parts) {
        const auto* field = dynamic_cast<const rt::TextField*>(p.object);
        if (!field || !shown(field)) {
            out.push_back(p.name + " is not a shown text");
            continue;
        }
        if (field->textWidth() > field->width() || field->textHeight() > field->height())
            out.push_back(p.name + " \"" + field->text() + "\" is cut");
    }
    return out;
}

// The names of the shown buttons under root (sprites in button mode) whose
// caption, the child text "label", is empty.
inline Lines unlabelledButtons(const rt::DisplayObject& root) {
    Lines out;
    std::vector<const rt::DisplayObject*> open{&root};
    while (!open.empty()) {
        const rt::DisplayObject* o = open.back();
        open.pop_back();
        if (!o->visible()) continue;
        const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(o);
        if (!box) continue;
        const auto* sprite = dynamic_cast<const rt::Sprite*>(o);
        if (sprite && sprite->buttonMode())
            if (auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")))
                if (label->visible() && label->text().empty()) out.push_back(o->name());
        for (const auto& child : box->children()) open.push_back(child.get());
    }
    return out;
}

// A board's plate against the border of its frame (both on the stage): a
// line when the plate passes the border (1 px of outline allowed) or
// covers less than the given shares of its width or height.
inline Lines fillsFrame(const rt::DisplayObject& plate, const rt::DisplayObject& border, double widthShare,
                        double heightShare) {
    const rt::Rect p = onStage(plate), b = onStage(border);
    Lines out;
    if (p.x < b.x - 1 || p.y < b.y - 1 || p.right() > b.right() + 1 || p.bottom() > b.bottom() + 1)
        out.push_back("the plate " + describe(p) + " passes the frame's border " + describe(b));
    if (p.width < b.width * widthShare)
        out.push_back("the plate " + describe(p) + " covers less than its share of the border's width " + describe(b));
    if (p.height < b.height * heightShare)
        out.push_back("the plate " + describe(p) + " covers less than its share of the border's height " + describe(b));
    return out;
}

}  // namespace layout
