#pragma once
// The forging board ("ForgoingMediator", GameConst::FORGOING_CONST, skin
// "forgoingSkin" of "equipSwf"), opened by the NPC function of type 9 beside
// the general list. It lays out a forging (target piece, piece to consume,
// item to consume, four attribute rows, cost and bag count) that no data
// fills: the cells stay empty, confirm, replace and return stay disabled,
// and it sends no packet. The target cell is a drop target of code 11, the
// consumed piece's of code 12 (the drag router has no action for either).
// Unlike other full-screen boards it neither pauses the scene nor stops
// task tracing nor enters the list of open boards.
// Skin children: tagetLabel, xiaohaoLabel1, xiaohaoText1, shengyuLabel1,
// shengyuText1, descLabel1, descLabel2, desc1iLabel, xuqiudengjiLabel,
// xuqiudengjiText, buyCb, okBtn, replaceBtn, returnBtn, attributeItem0..3
// (each with checkBox and contentText), attributeText0..3.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class CheckBox;
class ItemView;
namespace rt {
class TextField;
}

class ForgoingMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ForgoingMediator";
    static constexpr uint32_t TITLE = 3801, TARGET = 3810, COST = 3802, LEFT = 3803, DESC1 = 3804, DESC2 = 3805,
                              DESC3 = 3817, USE_LEVEL = 3812, BUY = 3806, BUY_TIP = 3815, OK = 3807, REPLACE = 3808,
                              BACK = 3821, USE_EQUIP = 3811;
    static constexpr std::size_t ROWS = 4;

    explicit ForgoingMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ForgoingMediator() override;

    bool isVisible = false;
    bool isForGoing = false;
    std::array<std::shared_ptr<ItemView>, 3> cells{};  // target, piece to consume, item to consume
    std::shared_ptr<rt::DisplayObject> okBtn, replaceBtn, returnBtn;
    std::shared_ptr<CheckBox> buyCb;
    std::shared_ptr<rt::TextField> shengyuText1;
    std::array<std::shared_ptr<rt::DisplayObject>, ROWS> attributeItems{}, attributeTexts{};

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    // Re-evaluates the controls from the cells.
    void checkControls();

protected:
    void init() override;
    void unInit() override;
    void initBoardUI() override;
    void initAfterShow() override;

private:
    void releaseEquip(std::size_t cell);
    bool built_ = false, shownOnce_ = false;
    rt::ListenerScope listeners_;
};
