#pragma once
// The cross-fire panel ("CrossFireMediator", GameConst::CROSS_FIRE_CONST,
// skin "CrossFireSkin" of "crossfireSwf", bare frame: the view is centred
// and carries its own close button). It shows the turn countdown, the two
// reward tracks (turns survived in three stages, times ranked first in
// one) with their claim buttons, the auto-run button or label, the shop
// link and the help mark.
// Skin children: time_txt, award1_txt, getAwardBtn1, gift1, hasGain1,
// award2_txt, getAwardBtn2, gift2, hasGain2, autoBtn, autoLabel,
// shopLink_btn, close_btn, helpBtn.
//
// Without CrossFireProxy::awardsState the tracks stay empty: both texts
// blank, both claim buttons greyed.
//
// closeHandler() leaves the event: the panel closes, the own role's
// cross-fire flag goes, in a dungeon room the room is left
// ("QUIT_FB_OUT_EVENT"), the auto-run stops and the own trap effect is
// forgotten. When a room of another type is built while the panel shows,
// the panel leaves the event without leaving that room (the player is
// already being placed in it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireAutoPanel.h"
#include "GameMvc/Mediator/crossFire/CrossFireLeave.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class CrossFireMediator : public BaseBoardMediator, public CrossFireAutoPanel, public CrossFireLeave {
public:
    static constexpr const char* NAME = "CrossFireMediator";
    static constexpr uint32_t TEXT_WAITING = 22301, TEXT_RUNNING = 22302, TEXT_TURNS = 22303, TEXT_FIRSTS = 22304,
                              TEXT_AUTO_LABEL = 22305, TEXT_GIFT1 = 22306, TEXT_GIFT2 = 22307, TEXT_LEAVE = 22308,
                              TEXT_HELP = 22309, TEXT_SHOP = 22312, TEXT_SHOP_TIP = 22313, TEXT_CLAIM = 396,
                              TEXT_AUTO = 6000;
    static constexpr double SHOP_Y = 86, SHOP_X_AUTO = 139, SHOP_X_IDLE = 199;
    static constexpr int32_t STORE_ID = 1;
    static constexpr double STORE_X_SCALE = -0.3;

    explicit CrossFireMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CrossFireMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Leaves the event; leaveRoom false keeps a dungeon room that shows.
    void closeHandler(bool leaveRoom = true) override;
    void changeAutoState() override;
    void update();
    // The turns track's stage to claim (1 to 3), 0 when all are claimed or
    // there are no tracks.
    int32_t currentStage() const;

    std::shared_ptr<rt::TextField> time_txt, award1_txt, award2_txt;
    std::shared_ptr<rt::DisplayObject> getAwardBtn1, getAwardBtn2, gift1, gift2, hasGain1, hasGain2, autoBtn, autoLabel,
        shopLink_btn, close_btn, helpMark;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    void showCountDown(int32_t seconds);
    void claimTurns();
    void claimFirst();
    void openShop();
    void askClose();

    rt::ListenerScope listeners_;
};
