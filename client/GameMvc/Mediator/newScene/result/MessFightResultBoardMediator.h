#pragma once
// The free-for-all result board ("MessFightResultBoardMediator",
// GameConst::MESS_FIGHT_RESULT_BOARD_CONST, skin "MessFightResultBoardSkin"
// of "messfightswf"), on the skeleton of ModeResultBoard.h: the veil, five
// rows item0..item4 (rankText, nameText, killText, pointText, jobIcon,
// selfBg) and outLabel (client text 4733). Its own children: descLabel
// (4732), pointLabel (4734) and pointText (the own points), and the own
// rank in the digits of the class "MessFightNumber" (glyphs 50 x 47,
// spacing -20, order "0123456789") added to the view.
//
// Each showing: the first five result rows; when one of them is the own
// commander's (by name), the own points count from 0 after 1 s in 1 s, the
// rank digits count from "0" to the own rank in 1 s, and a tap anywhere
// closes the board once the rank count ends. Without an own row among the
// five, the points and the digits stay empty and a tap closes the board at
// once. Closing sends "QUIT_FB_OUT_EVENT" while the room is the active scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/fight/ModeResultBoard.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"

class ScrollBitmapText;

class MessFightResultBoardMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "MessFightResultBoardMediator";
    static constexpr const char* LIBRARY = "messfightswf";
    static constexpr const char* DIGITS = "MessFightNumber";
    static constexpr int DIGIT_WIDTH = 50, DIGIT_HEIGHT = 47, DIGIT_SPACING = -20;
    static constexpr const char* DIGIT_ORDER = "0123456789";
    static constexpr uint32_t TEXT_DESC = 4732, TEXT_POINT = 4734;

    explicit MessFightResultBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MessFightResultBoardMediator() override;

    std::vector<MessFightRankVo> rankDatas;

    std::shared_ptr<rt::TextField> descLabel, pointLabel, pointText;
    // The own rank's digits; null when the library lacks the class.
    const std::shared_ptr<ScrollBitmapText>& rankDigits() const { return digits_; }

protected:
    void bindParts() override;
    void display() override;
    void unInit() override;

private:
    std::shared_ptr<ScrollBitmapText> digits_;
    rt::TweenHandle rankCount_;
};
