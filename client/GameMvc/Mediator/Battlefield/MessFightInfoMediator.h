#pragma once
// The free-for-all info panel of the battle room (room type 9): the title
// (client text 4709), the description (4719) and four counter lines of
// MessFightSearchProxy (client texts 4710 points, 4711 wins, 4712 losses,
// 4713 players, "{xx}" the number). The fold button "info_btn" flips the
// plate, the content and the title; the panel starts unfolded (button on
// frame 2).
//
// Built once on "MessFightInfoSkin" of "fbSceneSwf", which the room scene
// makes when its library has loaded and hands over with initUI; it sits at
// (0, 155) and is never dragged (its plate takes no input). The scene shows
// it in room type 9 outside fights.
#include <memory>
#include <string>

#include "GameMvc/Mediator/OpenCloseUIMediator.h"

namespace rt {
class TextField;
}  // namespace rt

class MessFightInfoMediator : public OpenCloseUIMediator {
public:
    static constexpr const char* NAME = "MessFightInfoMediator";
    static constexpr const char* SKIN = "MessFightInfoSkin";
    static constexpr uint32_t TEXT_TITLE = 4709, TEXT_POINT = 4710, TEXT_WIN = 4711, TEXT_FAIL = 4712,
                              TEXT_PEOPLE = 4713, TEXT_DESC = 4719;
    static constexpr double X = 0, Y = 155;

    explicit MessFightInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MessFightInfoMediator() override;

    void initChildUI() override;
    // Rewrites the four counters; nothing before the panel is built.
    void updateDisplay();
    void setXY();

    std::shared_ptr<rt::TextField> titleText, descText, pointText, winText, failText, peopleText;
};
