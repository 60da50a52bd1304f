#pragma once
// The small load bar shown during play (with the load-bar mask of the layer
// manager above it): a sliding progress line, a count text "<n>/100" and a
// description. Skin children: "line", "msgText", "descText".
//
// The line slides: at progress p its x is start + p * L, where L is the
// line's width and start its home x - L, and it shows only inside its home
// place.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}

class LoadBar : public rt::Sprite {
public:
    // On the skin built into the client (LoaderBarSkin).
    LoadBar();
    explicit LoadBar(std::shared_ptr<rt::DisplayObject> skin);

    // Line wholly left of its home place, count text "0/100".
    void init();
    // p above 1 counts as 1; below 0 is taken as it is.
    void setCurrentPro(double p);
    // The description, as plain text.
    void setDesc(const std::string& text);

    // ---- for the layer manager and tests
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    std::string countText() const;
    std::string descText() const;
    double lineX() const;
    double lineStart() const { return start_; }
    double lineWidth() const { return width_; }

private:
    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> line_;
    std::shared_ptr<rt::TextField> msgText_;
    std::shared_ptr<rt::TextField> descText_;
    double width_ = 0;
    double start_ = 0;
};
