#pragma once
// The bottom-right menu bar of the HUD. Only what the feature-open pass
// and the HUD use of it is here: the bar's places, its buttons in bar
// order, the grow-up fold-out, and the two buttons that fly-in animations
// aim at. The menu bar feature binds the HUD's "rightBottom" clip and fills
// these (it is not registered before that).
#include <memory>
#include <vector>

#include "VO/PlayerVO.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class RightBottomMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "RightBottomMediator";

    explicit RightBottomMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    int startX = 0;  // x of the rightmost bar place: stage width - 56
    int gap = 60;    // between neighbouring places

    // The bar, left to right; position 2 is the grow-up button.
    std::vector<std::shared_ptr<rt::DisplayObject>> menus;
    // The fold-out group, in order: grenade, technology, card, mount, zippo.
    std::vector<std::shared_ptr<rt::DisplayObject>> growUpBtns;
    std::shared_ptr<rt::DisplayObject> growUpBtn;
    // The fold-out (with its background "bg") and the row of visible
    // grow-up buttons inside it.
    std::shared_ptr<rt::DisplayObjectContainer> growUpBtnsMc;
    std::shared_ptr<rt::Sprite> growUpBtnsView;
    std::shared_ptr<rt::DisplayObject> cardBtn;
    std::shared_ptr<rt::DisplayObject> backBtn;

    // Shows the player's level and experience.
    virtual void setExp(const PlayerVO& player) { (void)player; }
};
