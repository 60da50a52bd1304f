#pragma once
// The fortress auto-fight board ("UnderGroundAutoFightBoardMediator",
// GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST, skin "JackalAutoFightSkin"
// of "autoFightSwf", small framed window) of the fortress rooms (room type
// 6): it starts and pauses the walk driver there and offers pass-now.
//
// Skin children: title1, descLabel (texts), startBtn, pauseBtn, passNowBtn
// (each with a "label" text).
//
// Start or pause shows by AutoFightProxy.isRun (client text 381 running,
// 380 not), refreshed on the fortress start and stop notifications. While
// the commander lines up for a fight or fights, start and pause turn grey
// with the tooltip client text 376 (still tappable), pass-now greys and the
// close button hides. Pass-now shows only while the fortress list board
// (FortressMapChoice, "JackalMediator") has a chosen map open for auto and
// the VIP level is at least passNowVisible; below passNowOpen it is grey
// and untouchable with the tooltip client text 9914. Its tap stops the run
// and asks the fortress proxy for the price of passing that map (op 767).
// "JACKAL_AUTOFIGHT_START" clears the list board's isClickAutoBtn and acts
// as a start tap. Closing the board for any reason stops the fortress run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class UnderGroundAutoFightBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "UnderGroundAutoFightBoardMediator";
    static constexpr uint32_t TEXT_TITLE = 364, TIP_IN_FIGHT = 376, TEXT_IDLE = 380, TEXT_RUNNING = 381;
    static constexpr uint32_t TEXT_START = 9906, TEXT_PAUSE = 9907, TEXT_PASS_NOW = 9908, TIP_PASS_NOW_VIP = 9914;
    static constexpr double GAP = 20;

    explicit UnderGroundAutoFightBoardMediator(std::string name = NAME,
                                               std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Pass-now: hidden unless a selected map is open for auto; then shown
    // from passNowVisible, enabled from passNowOpen (else the tooltip).
    void checkPassNowIsOpen();
    // Start and pause enabled per `enabled`, the close button only then,
    // pass-now grey while false.
    void setEnabled(bool enabled);

    void startHandle();
    void pauseHandle();
    void passNowHandle();

    std::shared_ptr<rt::TextField> title1, descLabel;
    std::shared_ptr<rt::DisplayObject> startBtn, pauseBtn, passNowBtn;
    static bool enabled(const std::shared_ptr<rt::DisplayObject>& button);

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void refresh();
    void place();
    // The index of the map the list board has chosen, when it is open for
    // auto; none while that board is absent or has no chosen map.
    static std::optional<int32_t> passableMap();

    double withPassX_ = 0, aloneX_ = 0;
    rt::ListenerScope listeners_;
};
