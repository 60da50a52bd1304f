#pragma once
// The free-for-all (room type 9) in the room scene: its entry leaves the
// sign-up board open (the row's keeps) and slides it away, so that it hides
// once the room stands. The countdown's redraw shows the time left while the
// commander may walk (FbBaseSceneMediator::allowMove; MessFightTimeSkin,
// made with the room's record, centred at y 85). The start wait shows its
// big digits 0 to 5 in the middle of the stage: that panel comes from the
// free-for-all library (loaded with the sign-up board) and is made on its
// first redraw once the library is there; a library without it is told
// once. The room's teardown takes both off.
#include <memory>

#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class FbOverTimeComponent;

class MessFightRoomMode : public RoomMode {
public:
    static constexpr const char* MESS_LIBRARY = "messfightswf";

    void entering() override;
    void recordSet(FbSceneMediator& scene) override;
    void cleared(FbSceneMediator& scene) override;
    void countdownRedraw(FbSceneMediator& scene) override;
    void startWaitRedraw(FbSceneMediator& scene) override;
    void startWaitEnded(FbSceneMediator& scene) override;

    const std::shared_ptr<FbOverTimeComponent>& timePanel() const { return timePanel_; }
    const std::shared_ptr<FbOverTimeComponent>& startPanel() const { return startPanel_; }

private:
    std::shared_ptr<FbOverTimeComponent> timePanel_, startPanel_;
    bool startMissing_ = false;  // told once
};
