#pragma once
// The signed-up list board ("ArmyFightLookBoardMediator",
// GameConst::ARMY_FIGHT_LOOK_CONST, skin "amryFightLookSkin" of
// "armyFightSignSwf", no mask): title client text 3685, descText 3686 and a
// scrolling list of ArmyFightLookListCell rows, two corps a row in the order
// of the signed-up list (an odd last one alone). Every showing asks for the
// list ("CORPS_BATTLE_SIGNED_LIST_S"); its reply gives the texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class VList;
namespace rt {
class Sprite;
}

class ArmyFightLookBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ArmyFightLookBoardMediator";
    static constexpr uint32_t TITLE = 3685, TEXT_DESC = 3686;
    static constexpr double LIST_X = 20, LIST_Y = 60, LIST_WIDTH = 360;
    static constexpr int VISIBLE_ROWS = 8;

    explicit ArmyFightLookBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ArmyFightLookBoardMediator() override;

    // The rows of the texts, paired in order.
    static std::vector<std::pair<std::string, std::string>> pairs(const std::vector<std::string>& texts);
    void setTexts(const std::vector<std::string>& texts);

    std::shared_ptr<VList> list;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    std::shared_ptr<rt::Sprite> listSkin_;
};
