/*
 * Shows progress from 0 to 1 by sliding a line into a fixed window and writing a count beside it.
 * The constructor finds the skin children, measures the line while it still stands at home, masks
 * that place and then calls init. Later updates work from the two stored measures, and a child
 * that is null is skipped.
 */
#include "view/loadBar/LoadBar.h"

#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "view/BuiltInSkins.h"

namespace {

std::shared_ptr<rt::DisplayObject> child(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    return rt::skinPart(skin.get(), name, "LoadBar");
}

}  // namespace

LoadBar::LoadBar() : LoadBar(BuiltInSkins::create(BuiltInSkins::LOADER_BAR_SKIN)) {}

LoadBar::LoadBar(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    setName("loadBar");
    if (!skin_) {
        rt::trace("LoadBar: no skin");
        return;
    }
    addChild(skin_);
    line_ = child(skin_, "line");
    msgText_ = std::dynamic_pointer_cast<rt::TextField>(child(skin_, "msgText"));
    descText_ = std::dynamic_pointer_cast<rt::TextField>(child(skin_, "descText"));
    if (line_) {
        width_ = line_->width();
        // Both measures must be read before init moves the line. With x 20 and width 200, start is
        // -180: progress 0.5 gives -80 and progress 1 gives 20 again.
        start_ = line_->x() - width_;
        // The line shows only inside its home place.
        auto home = rt::make<rt::Shape>();
        home->setName("lineMask");
        home->graphics().beginFill(0xffffff);
        rt::Rect r = line_->boundsInParent();
        home->graphics().drawRect(r.x, r.y, r.width, r.height);
        home->graphics().endFill();
        // The mask goes into the line's parent because its rectangle is in that parent's
        // coordinates; inside the line it would slide along with it.
        if (auto* parent = line_->parent()) parent->addChild(home);
        line_->setMask(home);
    }
    init();
}

void LoadBar::init() {
    if (line_) line_->setX(start_);
    if (msgText_) msgText_->setText("0/100");
}

void LoadBar::setCurrentPro(double p) {
    if (p > 1) p = 1;
    if (line_) line_->setX(start_ + p * width_);
    // The cast cuts toward zero, so 0.999 still reads "99/100".
    if (msgText_) msgText_->setText(std::to_string(static_cast<long long>(p * 100)) + "/100");
}

void LoadBar::setDesc(const std::string& text) {
    if (descText_) descText_->setText(text);
}

std::string LoadBar::countText() const { return msgText_ ? msgText_->text() : std::string(); }
std::string LoadBar::descText() const { return descText_ ? descText_->text() : std::string(); }
double LoadBar::lineX() const { return line_ ? line_->x() : 0; }
