/*
 * Builds the timer and result displays around skins handed in by the caller, and passes text
 * straight to the digits and team lines. A null skin or an absent text part is skipped, so the
 * objects can still be used without it.
 */
#include "view/newScene/RoomCountdowns.h"

#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"

namespace {

// Used when the constructor gets no digits of its own.
std::shared_ptr<BitmapText> defaultDigits() {
    auto glyphs = rt::getSkinClass(FbOverTimeComponent::GLYPH_LIBRARY, FbOverTimeComponent::GLYPHS).picture();
    return std::make_shared<BitmapText>(glyphs, FbOverTimeComponent::CELL_WIDTH, FbOverTimeComponent::CELL_HEIGHT,
                                        FbOverTimeComponent::SPACING, FbOverTimeComponent::ORDER);
}

}  // namespace

FbOverTimeComponent::FbOverTimeComponent(std::shared_ptr<rt::DisplayObject> skin, std::shared_ptr<BitmapText> digits)
    : skin_(std::move(skin)), digits_(digits ? std::move(digits) : defaultDigits()) {
    // The skin goes in first, so the digits added after it draw on top.
    if (skin_) addChild(skin_);
    addChild(digits_);
}

void FbOverTimeComponent::setText(const std::string& text) { digits_->setText(text); }

const std::string& FbOverTimeComponent::text() const { return digits_->text(); }

ArmyFightEndTimeComponent::ArmyFightEndTimeComponent(std::shared_ptr<rt::DisplayObject> skin)
    : FbOverTimeComponent(std::move(skin)) {
    auto* s = this->skin().get();
    // The cast leaves null when the part is absent or is no text field; the label setters then do
    // nothing.
    team1_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "team1", "ArmyFightEndTimeComponent"));
    team2_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "team2", "ArmyFightEndTimeComponent"));
    // Both lines start blank and stay so until a label is set.
    for (const auto& t : {team1_, team2_})
        if (t) t->setHtmlText("");
}

void ArmyFightEndTimeComponent::setTeamLabel1(const std::string& html) {
    if (team1_) team1_->setHtmlText(html);
}

void ArmyFightEndTimeComponent::setTeamLabel2(const std::string& html) {
    if (team2_) team2_->setHtmlText(html);
}

FightResultComponet::FightResultComponet(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    // Frames count from 1, so this holds the first one. A skin that is not a clip is only hidden.
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(skin_)) clip->gotoAndStop(1);
    if (skin_) skin_->setVisible(false);
}
