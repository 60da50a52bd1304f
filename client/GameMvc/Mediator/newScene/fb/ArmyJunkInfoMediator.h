#pragma once
// The corps gathering's info panel (room type 16): the title (client text
// 8109), the description (the part of client text 8116 before "|", the
// part after it as its tooltip) and the four counter lines of ArmyJunkProxy
// (client texts 8110 to 8113, "{xx}" the counter; the streak line has the
// tooltip of client text 8124). The fold button "info_btn" flips the plate,
// the content and the title; the panel starts unfolded (button on frame 2)
// and a fold lasts across rooms and gatherings.
//
// Built once on "ArmyJunkInfoSkin" of "fbSceneSwf", which the room scene
// makes when its library has loaded and hands over with initUI; it sits at
// (0, 155) and is never dragged (its plate takes no input). The scene shows
// it in room type 16 outside fights.
#include <memory>
#include <string>

#include "GameMvc/Mediator/OpenCloseUIMediator.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class ArmyJunkInfoMediator : public OpenCloseUIMediator {
public:
    static constexpr const char* NAME = "ArmyJunkInfoMediator";
    static constexpr const char* SKIN = "ArmyJunkInfoSkin";
    static constexpr uint32_t TEXT_TITLE = 8109, TEXT_JUNK = 8110, TEXT_ARMY = 8111, TEXT_ALL = 8112,
                              TEXT_STREAK = 8113, TEXT_DESC = 8116, TEXT_STREAK_TIP = 8124;
    static constexpr double X = 0, Y = 155;

    explicit ArmyJunkInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ArmyJunkInfoMediator() override;

    void initChildUI() override;
    // Rewrites the four counter lines; nothing before the panel is built.
    void updateDisplay();
    void setXY();

    const std::shared_ptr<rt::TextField>& descText() const { return descText_; }
    const std::shared_ptr<rt::TextField>& junkNumText() const { return junkNumText_; }
    const std::shared_ptr<rt::TextField>& armyNumText() const { return armyNumText_; }
    const std::shared_ptr<rt::TextField>& allNumText() const { return allNumText_; }
    const std::shared_ptr<rt::TextField>& streakNumText() const { return streakNumText_; }

private:
    std::shared_ptr<rt::TextField> titleText_, descText_, junkNumText_, armyNumText_, allNumText_, streakNumText_;
};
