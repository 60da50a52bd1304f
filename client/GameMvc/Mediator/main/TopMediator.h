#pragma once
// The activity hall. Only what the feature-open pass and the HUD use of it
// is here: whether it has been shown once, its buttons, and the two
// operations that show a button and lay the hall out. The activity hall
// feature builds the board and its buttons (it is not registered before
// that).
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "view/main/ActivityItem.h"

class TopMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TopMediator";

    explicit TopMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // True once the hall has been shown.
    bool isUpdateIcon = false;
    std::vector<ActivityItemPtr> allBtnArr;
    ActivityItemPtr resourceFightBtn, messFightBtn, worldBossBtn;
    ActivityItemPtr armyFightBtn, armyJunkBtn, lifeIslandBtn, challengeBtn;

    // Fades the button in and reflows the hall while the city is active.
    virtual void showItem(const std::shared_ptr<rt::DisplayObject>& button) { (void)button; }
    virtual void layout() {}
};
