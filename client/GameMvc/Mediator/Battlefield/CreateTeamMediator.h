#pragma once
// The team board ("CreateTeamMediator", GameConst::TEAMLIST_CONST: skin
// "TeamSkin" of "createTeamSwf"): the room list of a team dungeon with its
// field. Skin children: createBtn, addBtn (quick join), waitBtn (waiting
// rooms only), nameLabel, levelLabel, numLabel, preBtn, nextBtn.
//
// The room list shows two rows of BattlefieldRoomInfoCell at once and
// scrolls by the wheel a row at a time; the quick-join and filter buttons
// are grey while the stored list is empty. The field shows its name, "Lv."
// and level, the room size (client text 9605), the picture "fbpic/" +
// picID + ".j" below the picture folder and its reward items three to a
// page. A field the table lacks shows empty texts, no picture and no items;
// a field without items shows empty cells and both page buttons hidden.
// Leaving the screen tells the server (op 25097).
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "VO/FieldVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class PictureLoader;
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

    const std::vector<std::shared_ptr<BattlefieldRoomInfoCell>>& rows() const { return rows_; }
    const std::vector<std::shared_ptr<ItemView>>& itemCells() const { return itemCells_; }
    const std::shared_ptr<rt::PictureLoader>& picture() const { return picture_; }
    std::shared_ptr<rt::DisplayObject> child(const char* name) const;

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void layoutRows();
    void tap(const char* name, void (CreateTeamMediator::*handler)());
    void createHandle();
    void quickHandle();
    void waitHandle();
    void preHandle();
    void nextHandle();

    std::shared_ptr<rt::Sprite> listWindow_, listGroup_;
    std::vector<std::shared_ptr<BattlefieldRoomInfoCell>> rows_;
    std::vector<std::shared_ptr<ItemView>> itemCells_;
    std::shared_ptr<rt::PictureLoader> picture_;
    FieldVOPtr field_;
    int page_ = 1, pageCount_ = 0, firstRow_ = 0;
    rt::ListenerScope listeners_;
};
