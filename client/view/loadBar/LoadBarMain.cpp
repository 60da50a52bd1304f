/*
 * Draws a black cover the size of the stage with a centred skin on it, and shows progress by
 * stretching two lines horizontally. The three progress setters cap their value at 1 and write it
 * straight to a line's scale, and setCurrentPro also builds a text from a client template. Null
 * parts are skipped, so without a skin only the cover remains.
 */
#include "view/loadBar/LoadBarMain.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "view/BuiltInSkins.h"
#include "xmlUtils/InfoMobileXmlUtild.h"

namespace {

std::shared_ptr<rt::DisplayObject> child(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    return rt::skinPart(skin.get(), name, "LoadBarMain");
}

// Only the upper end is held; a value below 0 passes through unchanged.
double clampTop(double p) { return p > 1 ? 1 : p; }

}  // namespace

std::shared_ptr<rt::DisplayObject> LoadBarMain::builtInSkin() {
    return BuiltInSkins::create(BuiltInSkins::LOADER_BAR_SKIN2);
}

LoadBarMain::LoadBarMain(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    setName("loadBarMain");
    graphics().beginFill(0x000000, 1.0);
    graphics().drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
    graphics().endFill();
    if (!skin_) {
        rt::trace("LoadBarMain: no skin");
        return;
    }
    addChild(skin_);
    line_ = child(skin_, "line");
    minline_ = child(skin_, "minline");
    msgText_ = std::dynamic_pointer_cast<rt::TextField>(child(skin_, "msgText"));
    // Emptied here because init, which can be called again later, does not touch this line.
    if (minline_) minline_->setScaleX(0);
    init();
}

void LoadBarMain::init() {
    if (line_) line_->setScaleX(0);
    if (msgText_) msgText_->setText("");
    if (skin_) {
        // Half of the space left over goes on each side: a stage 1000 wide and a skin 400 wide
        // give x 300. The size is read at every call, after the total line has been shrunk to
        // nothing.
        skin_->setX((GameConst::STAGE_WIDTH - skin_->width()) / 2);
        skin_->setY((GameConst::STAGE_HEIGHT - skin_->height()) / 2);
    }
}

void LoadBarMain::setCurrentPro(double p) {
    p = clampTop(p);
    if (line_) line_->setScaleX(p);
    std::string text = InfoMobileXmlUtild::getClientInfo(PERCENT_TEXT_ID, false);
    const std::string percent = std::to_string(static_cast<long long>(p * 100));
    // Only the first "value" is replaced, 5 being its length; 0.256 puts "25" there. A template
    // without the word is shown as it is.
    if (auto at = text.find("value"); at != std::string::npos) text.replace(at, 5, percent);
    if (msgText_) msgText_->setText(text);
}

void LoadBarMain::setCurrentPro1(double p) {
    if (line_) line_->setScaleX(clampTop(p));
}

void LoadBarMain::setMinLinePro(double p) {
    if (minline_) minline_->setScaleX(clampTop(p));
}

void LoadBarMain::setDesc(const std::string& text) {
    if (msgText_) msgText_->setText(text);
}

std::string LoadBarMain::text() const { return msgText_ ? msgText_->text() : std::string(); }
double LoadBarMain::lineScale() const { return line_ ? line_->scaleX() : 0; }
double LoadBarMain::minLineScale() const { return minline_ ? minline_->scaleX() : 0; }
