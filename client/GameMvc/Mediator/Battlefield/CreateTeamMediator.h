#pragma once
// The team board ("CreateTeamMediator", GameConst::TEAMLIST_CONST: skin
// "TeamSkin" of "createTeamSwf"): the room list of a team dungeon with its
// field. Skin children: createBtn, addBtn (quick join), waitBtn (waiting
// rooms only), nameLabel, levelLabel, numLabel, preBtn, nextBtn.
//
// The room list shows two rows of BattlefieldRoomInfoCell at once. With
// more rows a scroll bar ("roomScrollBar") stands at its right: its thumb
// shows the rows in view, a finger dragged along it moves them, and so
// does a finger slid up or down the list (a row for every half row of
// slide; the tap that ends a slide joins no room) or the wheel, a row at a
// time. The quick-join and filter buttons are grey while the stored list
// is empty. The field shows its name, "Lv." and level, the room size
// (client text 9605), the picture "fbpic/" + picID + ".j" below the
// picture folder and its reward items three to a page; the board shows the
// proxy's field and rooms from its first showing. A field the table lacks
// shows empty texts, no picture and no items; a field without items shows
// empty cells and both page buttons hidden. Leaving the screen tells the
// server (op 25097).
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "VO/FieldVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class PictureLoader;
class SlideTracker;
class Sprite;
class TextField;
}  // namespace rt
class BattlefieldRoomInfoCell;
class ItemView;

class CreateTeamMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "CreateTeamMediator";
    static constexpr uint32_t TEXT_TITLE = 869, TEXT_HELP = 878, TEXT_SIZE = 9605;
    static constexpr uint32_t SIZE_COLOUR = 0xFDB900;
    static constexpr int HEIGHT = 435;
    static constexpr size_t ITEMS_PER_PAGE = 3;
    static constexpr int VISIBLE_ROWS = 2;
    static constexpr double LIST_X = 20, LIST_Y = 60, ROW_HEIGHT = 110, LIST_WIDTH = 600;
    static constexpr double BAR_X = LIST_X + LIST_WIDTH + 4, BAR_WIDTH = 8;
    static constexpr double PICTURE_X = 630, PICTURE_Y = 60;
    static constexpr double ITEM_X = 640, ITEM_Y = 300, ITEM_STEP = 62;

    explicit CreateTeamMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CreateTeamMediator() override;

    void setModel(const std::vector<TeamProxy::Row>& rows);
    void setData(const FieldVOPtr& field);
    void showPage(int page);
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    void scrollRows(int delta);
    // The first row in view, and the rows the list holds.
    int firstRow() const { return firstRow_; }
    int shownRows() const;
    // The scroll bar: shown while the list holds more rows than are in view.
    const std::shared_ptr<rt::Sprite>& scrollBar() const { return scrollBar_; }

    const std::vector<std::shared_ptr<BattlefieldRoomInfoCell>>& rows() const { return rows_; }
    const std::vector<std::shared_ptr<ItemView>>& itemCells() const { return itemCells_; }
    const std::shared_ptr<rt::PictureLoader>& picture() const { return picture_; }
    std::shared_ptr<rt::DisplayObject> child(const char* name) const;

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void layoutRows();
    void drawScrollBar();
    void slideList(double dy);
    void dragBar(double y);
    void showField(const FieldVOPtr& field);
    void tap(const char* name, void (CreateTeamMediator::*handler)());
    void createHandle();
    void quickHandle();
    void waitHandle();
    void preHandle();
    void nextHandle();

    std::shared_ptr<rt::Sprite> listWindow_, listGroup_, scrollBar_;
    std::unique_ptr<rt::SlideTracker> listSlide_, barSlide_;
    double slideRest_ = 0, barY_ = 0;
    bool slid_ = false;  // the press under way has moved the rows
    std::vector<std::shared_ptr<BattlefieldRoomInfoCell>> rows_;
    std::vector<std::shared_ptr<ItemView>> itemCells_;
    std::shared_ptr<rt::PictureLoader> picture_;
    FieldVOPtr field_;
    int page_ = 1, pageCount_ = 0, firstRow_ = 0;
    rt::ListenerScope listeners_;
};
