#pragma once
// The military rank board ("MilitaryRankMediator",
// GameConst::MILITARY_RANK_CONST, skin "MilitaryRankSkin" of
// "militaryRankSwf", small window frame 594 wide, title client text 8500,
// help client text 8503). The ladder shows as a list of MilitaryRankCell
// rows (124 px, 555 wide, three in view) at 19, 50, highest rank first;
// each showing scrolls so that the current rank is the third row in view.
//
// Skin children: tabView0 with exploitLabel (client text 8510 and the
// player's exploit), descLabel (client text 8501, a link to the team
// board's formation tab) and downBg.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/MilitaryRankVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

class MilitaryRankCell;
class VList;

class MilitaryRankMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "MilitaryRankMediator";
    static constexpr int WIDTH = 594;
    static constexpr uint32_t TEXT_TITLE = 8500, TEXT_HELP = 8503, TEXT_LINK = 8501, TEXT_EXPLOIT = 8510;
    static constexpr double ROW_HEIGHT = 124, LIST_WIDTH = 555, LIST_X = 19, LIST_Y = 50;
    static constexpr int VISIBLE_ROWS = 3;
    static constexpr double SCROLL_DELAY_MS = 200;
    // The team board's height, for the link's placement.
    static constexpr int HOMETOWN_HEIGHT = 445;

    explicit MilitaryRankMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MilitaryRankMediator() override;

    // The exploit line, the rows and the scroll: the first row in view
    // becomes index - 2 (0 when below), at once while the skin is on the
    // stage, else after 200 ms.
    void setModel(std::vector<MilitaryRankVOPtr> model, uint32_t index);
    // The exploit line and the rows, without scrolling.
    void setModel1(std::vector<MilitaryRankVOPtr> model);

    // The cell of the last list row (the lowest rank) while it shows, else
    // null; the skin.
    std::shared_ptr<MilitaryRankCell> firstCell() const;
    rt::DisplayObjectContainer* viewComp() const { return viewContainer(); }
    const std::shared_ptr<VList>& list() const { return list_; }
    // The rows that have cells now, from the top.
    std::vector<std::shared_ptr<MilitaryRankCell>> cells() const;
    // The link under the list: the team board at its formation tab.
    void linkHandle();

    std::shared_ptr<rt::DisplayObject> exploitLabel, descLabel, downBg;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    void showExploit();
    void scrollTo(int row);

    std::shared_ptr<VList> list_;
    std::shared_ptr<rt::Sprite> listBox_;
    rt::TimerScope scrollTimer_;
    rt::ListenerScope listeners_;
};
