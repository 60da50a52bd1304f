#pragma once
// The display pieces the room scene puts over a timed room. They only show
// what they are given; the scene's timers feed them.
//
// BackTimeComponent: the start note, a "BackTimeSkin" clip that plays its own
// count. FbOverTimeComponent: a skin with bitmap digits on top; by default
// the glyph strip "FbArtText1" of the city library (cells 20 x 25, each glyph
// 5 px into the previous one, glyph order "1234567890:"; other characters
// draw an empty cell). ArmyFightEndTimeComponent: the same with the two
// sides' lines `team1` and `team2` (HTML). FightResultComponet: the room's
// "FbFightResultSkin", stopped and hidden.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}  // namespace rt
class BitmapText;

class BackTimeComponent {
public:
    explicit BackTimeComponent(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {}
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObject> skin_;
};

class FbOverTimeComponent : public rt::Sprite {
public:
    static constexpr const char* GLYPH_LIBRARY = "citySwf";
    static constexpr const char* GLYPHS = "FbArtText1";
    static constexpr int CELL_WIDTH = 20, CELL_HEIGHT = 25, SPACING = -5;
    static constexpr const char* ORDER = "1234567890:";

    explicit FbOverTimeComponent(std::shared_ptr<rt::DisplayObject> skin, std::shared_ptr<BitmapText> digits = nullptr);
    void setText(const std::string& text);
    const std::string& text() const;
    const std::shared_ptr<BitmapText>& countDownTxt() const { return digits_; }
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<BitmapText> digits_;
};

class ArmyFightEndTimeComponent : public FbOverTimeComponent {
public:
    explicit ArmyFightEndTimeComponent(std::shared_ptr<rt::DisplayObject> skin);
    void setTeamLabel1(const std::string& html);
    void setTeamLabel2(const std::string& html);
    const std::shared_ptr<rt::TextField>& team1() const { return team1_; }
    const std::shared_ptr<rt::TextField>& team2() const { return team2_; }

private:
    std::shared_ptr<rt::TextField> team1_, team2_;
};

class FightResultComponet {
public:
    explicit FightResultComponet(std::shared_ptr<rt::DisplayObject> skin);
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObject> skin_;
};
