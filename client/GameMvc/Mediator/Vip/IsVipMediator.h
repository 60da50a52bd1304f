#pragma once
// The already-VIP notice ("IsVipMediator", GameConst::IS_VIP_CONST, skin
// "IsVipSkin" of "vipexperienceSwf"), opened by the HUD's VIP-trial button
// once the paid gold reaches the VIP-1 threshold. Title client text 9960;
// its one child ok_btn closes it and sends "UPDATE_VIP_EXP_BTN_STATE".
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class IsVipMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "IsVipMediator";
    static constexpr uint32_t TITLE = 9960;

    explicit IsVipMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}

    std::shared_ptr<rt::DisplayObject> ok_btn;

protected:
    void initBoardUI() override;

private:
    rt::ListenerScope listeners_;
};
