/*
 * Finds named children of a skin instance and measures filled views, so that callers can treat a
 * missing child as a null pointer and carry on. The typed lookups all go through one function,
 * which traces a missing name the first time it is asked for. Two tables last between calls, the
 * names already traced and the heights recorded per view; both are emptied when a game is reset.
 */
#include "view/Item/ItemTipParts.h"

#include <algorithm>
#include <map>
#include <set>

#include "GameLogic/ClassReset.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"

namespace itemtipparts {

namespace {

std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Heights by view; the tip's views live for the whole run and are few (the
// item view and the pooled equipment views).
std::map<const rt::DisplayObjectContainer*, double>& heights() {
    static std::map<const rt::DisplayObjectContainer*, double> table;
    return table;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> part(const rt::DisplayObjectContainer& view, std::string_view name) {
    auto child = view.getChildByName(name);
    // insert().second is true only for a new "view.part" key, so later lookups of the same missing
    // part stay quiet and still return null.
    if (!child && reported().insert(std::string(view.name()) + "." + std::string(name)).second)
        rt::trace("ItemTip: the skin", view.name(), "has no part", name);
    return child;
}

std::shared_ptr<rt::TextField> text(const rt::DisplayObjectContainer& view, std::string_view name) {
    // A part that exists but has another type also gives null, and that case is not traced.
    return std::dynamic_pointer_cast<rt::TextField>(part(view, name));
}

std::shared_ptr<rt::MovieClip> clip(const rt::DisplayObjectContainer& view, std::string_view name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(part(view, name));
}

std::shared_ptr<rt::DisplayObjectContainer> box(const rt::DisplayObjectContainer& view, std::string_view name) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(view, name));
}

void setHtml(const rt::DisplayObjectContainer& view, std::string_view name, const std::string& html) {
    if (auto field = text(view, name)) field->setHtmlText(html);
}

std::string coloured(const std::string& text, std::string_view colour) {
    return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}

// Hidden children and "pressCatcher" do not count, so a child at y 40 with height 20 gives 60 even
// if a hidden one lies lower. An empty view gives 0.
double bottomOf(const rt::DisplayObjectContainer& view) {
    double bottom = 0;
    for (int i = 0; i < view.numChildren(); ++i) {
        auto child = view.getChildAt(i);
        if (!child->visible() || child->name() == "pressCatcher") continue;
        bottom = std::max(bottom, child->y() + child->height());
    }
    return bottom;
}

// Measured afresh on each call, unlike the height, which is looked up.
double contentWidth(const rt::DisplayObjectContainer& view) {
    double right = 0;
    for (int i = 0; i < view.numChildren(); ++i) {
        auto child = view.getChildAt(i);
        if (!child->visible() || child->name() == "pressCatcher") continue;
        right = std::max(right, child->x() + child->width());
    }
    return right;
}

double contentHeight(const rt::DisplayObjectContainer& view) {
    auto it = heights().find(&view);
    return it != heights().end() ? it->second : view.height();
}

// The key is the view's address, and a later fill overwrites the earlier value.
void setContentHeight(const rt::DisplayObjectContainer& view, double height) { heights()[&view] = height; }

}  // namespace itemtipparts

// The reports and heights of one game.
GAME_CLASS_RESET(ItemTipParts, Game) {
    itemtipparts::reported().clear();
    itemtipparts::heights().clear();
}
