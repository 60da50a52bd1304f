#pragma once
// The small lookups the item tip's views share: named parts of a skin
// instance (a missing part is reported once per name and left out), html
// in a colour, and the height a filled view reports to its frame.
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

namespace itemtipparts {

std::shared_ptr<rt::DisplayObject> part(const rt::DisplayObjectContainer& view, std::string_view name);
std::shared_ptr<rt::TextField> text(const rt::DisplayObjectContainer& view, std::string_view name);
std::shared_ptr<rt::MovieClip> clip(const rt::DisplayObjectContainer& view, std::string_view name);
std::shared_ptr<rt::DisplayObjectContainer> box(const rt::DisplayObjectContainer& view, std::string_view name);
// Writes html into the named text field, if there is one.
void setHtml(const rt::DisplayObjectContainer& view, std::string_view name, const std::string& html);
// "<font color='c'>text</font>".
std::string coloured(const std::string& text, std::string_view colour);
// The lowest bottom edge of the view's visible children.
double bottomOf(const rt::DisplayObjectContainer& view);
// The size a filled view reports to its frame (its bounds until set).
double contentWidth(const rt::DisplayObjectContainer& view);
double contentHeight(const rt::DisplayObjectContainer& view);
void setContentHeight(const rt::DisplayObjectContainer& view, double height);

}  // namespace itemtipparts
