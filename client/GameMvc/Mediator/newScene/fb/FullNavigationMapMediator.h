#pragma once
// The enlarged dungeon map ("FullNavigationMapMediator", board
// FULL_NAVIGATIONMAP: "fullMapSkin" of "fullNavigationMapSwf", 687 x 328,
// no frame). The skin's second child is the holder: the map picture at its
// bottom, the mini-map's cells above it, centred so that cell positions are
// picture pixels; it takes no taps. A tap anywhere but on `closeBtn` sends
// the tap's stage point x pointScale as "CHAT_BORDER_CLICK_EVENT" (the
// commander walks there when it may). Leaving the stage shows the mini-map
// again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/SmallMapCell.h"

class FullNavigationMapMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "FullNavigationMapMediator";
    static constexpr int WIDTH = 687, HEIGHT = 328;

    explicit FullNavigationMapMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void setBg(std::shared_ptr<rt::DisplayObject> picture);
    void setData(const std::vector<SmallMapCellPtr>& cells);
    // The reduced rule: the record flag, then selfFlag, monsterFlag and
    // sourceFlag; glows and tooltips stay as they are.
    void changeRoomIsIn(int32_t roomId);
    void changeRoomIsClear(int32_t roomId);
    void changeSource(int32_t roomId, int32_t flagState);

    const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }
    const std::vector<SmallMapCellPtr>& cells() const { return cells_; }
    const std::shared_ptr<rt::DisplayObject>& picture() const { return picture_; }

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void tapped(rt::Event& e);
    static void reduced(SmallMapCell& cell);
    SmallMapCell* cellOf(int32_t roomId) const;

    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<rt::DisplayObject> picture_;
    std::shared_ptr<rt::DisplayObject> close_;
    std::vector<SmallMapCellPtr> cells_;
    bool shownOnce_ = false;
    rt::ListenerScope listeners_;
};
