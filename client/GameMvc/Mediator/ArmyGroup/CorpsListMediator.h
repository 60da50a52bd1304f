#pragma once
// The corps board's list page ("CorpsListMediator", tab 3, page clip
// "corpsList"): five corps a page with the page bar, the search field and
// the create button. It keeps nothing but its rows and the page bar; every
// page is drawn from "ARMYGROUPITEMSCHANGE_EVENT" (ArmyGroupListShowCmd).
//
// Page children: the headers nameLabel, levelLabel, tuanzhangLabel and
// numLabel, createBtn (with a label field), pageBar (the page bar's skin),
// serachView (its text field "label" is the search input). Rows are
// "corpsListItemCellSkin" of "corpsSwf" (frame 1 on even rows, 2 on odd
// ones), named row0 to row4, children nameText, juntuanzhangText,
// renshuText, dengjiText and joinText.
//
// The join column shows only while the player is in no corps: "1_" + name
// applies (client text 3611, green), "2_" + name withdraws (3654, red); the
// name is escaped inside the link and read back whole after the first "_".
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/MovieClip.h"

class HPageBar;
class ListView;
namespace rt {
class TextField;
}

class CorpsListMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "CorpsListMediator";
    static constexpr const char* LIBRARY = "corpsSwf";
    static constexpr const char* ROW_CLASS = "corpsListItemCellSkin";
    static constexpr uint32_t TEXT_NAME = 3603, TEXT_LEVEL = 3606, TEXT_LEADER = 3604, TEXT_COUNT = 3605,
                              TEXT_CREATE = 3607, TEXT_JOIN = 3611, TEXT_WITHDRAW = 3654;
    static constexpr int ROWS = 5;
    static constexpr double ROW_GAP = 2;
    static constexpr double ROWS_X = 10, ROWS_Y = 40;
    static constexpr double JOIN_SHIFT = 80;  // the count column moves right when the join column goes

    struct Row {
        std::shared_ptr<rt::MovieClip> clip;
        std::shared_ptr<rt::TextField> nameText, juntuanzhangText, renshuText, dengjiText, joinText;
        double renshuX = 0;
    };

    explicit CorpsListMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CorpsListMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void show() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Draws a page (only while the page is bound).
    void drawPage(const ArmyGroupPage& page);
    // A tap on a join link: "1_name" or "2_name".
    void joinLink(const std::string& link);
    // The link value of an entry: "1_" or "2_" and the escaped name.
    static std::string joinHtml(const std::string& corpsName, bool applied);

    const std::array<Row, ROWS>& rows() const { return rows_; }
    const std::shared_ptr<HPageBar>& pageBar() const { return pageBar_; }
    std::shared_ptr<rt::TextField> nameLabel, levelLabel, tuanzhangLabel, numLabel, searchText;
    std::shared_ptr<rt::DisplayObject> createBtn;

private:
    std::array<Row, ROWS> rows_;
    std::shared_ptr<ListView> column_;
    std::shared_ptr<HPageBar> pageBar_;
    double numLabelX_ = 0;
    bool drawing_ = false;
    rt::ListenerScope listeners_;
};
