#pragma once
// The fight report board ("FightReportMediator", GameConst::FIGHT_REPORT_CONST,
// skin "fightReportSkin" of "fightreportSwf", small window frame 367 wide,
// title client text 403). It lists up to six players with a recorded fight
// on the current gate; a row's link ("event:myEvent") replays that
// player's fight (FightReportProxy.getFightReport).
//
// Skin children: titleLabel, descLabel, the headers nameLabel, lvLabel,
// vocationLabel, reportLabel, and the rows item0..item5, each with
// nameLabel, lvLabel, vocationLabel and clickLabel.
//
// Names are shown as text (never as markup). Vocations 1, 4 and 5 take
// their colours; any other vocation is shown in the row's own colour.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Proxy/fight/FightReportProxy.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class FightReportMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "FightReportMediator";
    static constexpr int WIDTH = 367;
    static constexpr size_t ROWS = 6;
    static constexpr uint32_t TEXT_TITLE = 403, TEXT_DESC = 402, TEXT_CAPTION = 404, TEXT_NAME = 211, TEXT_LV = 31,
                              TEXT_VOCATION = 405, TEXT_REPORT = 4856, TEXT_WATCH = 3684;

    struct Row {
        std::shared_ptr<rt::DisplayObject> box;
        std::shared_ptr<rt::TextField> nameLabel, lvLabel, vocationLabel, clickLabel;
        std::string name;  // the player the link replays
    };

    explicit FightReportMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // Hides every row, then fills one per entry (the first six).
    void setData(const std::vector<FightReportProxy::Row>& list);
    // The colour of a vocation's name; 0 for none of 1, 4 and 5.
    static uint32_t vocationColour(uint32_t vocation);

    std::shared_ptr<rt::TextField> titleLabel, descLabel;
    const std::array<Row, ROWS>& rows() const { return rows_; }
    // A row's link: that player's replay.
    void replay(size_t row);

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    std::array<Row, ROWS> rows_;
    rt::ListenerScope listeners_;
};
