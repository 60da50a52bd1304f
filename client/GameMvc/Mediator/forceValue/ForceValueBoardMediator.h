#pragma once
// The combat power board ("ForceValueBoardMediator",
// GameConst::FORCE_VALUE_BOARD_CONST, skin "forceValueBoardSkin" of
// "forceValueSwf", a small framed window 333 wide, title client text 4950):
// the total ("totalText", bold), its grade (the clip "levelMc" on frame
// totalLevel; a grade below 1 shows frame 1 and one beyond the clip its
// last frame) and the open top-level categories of ForceValuePrxoy in a
// list over "listSp" (rows ForceValueVListCell, 8 apart, scrolled by dragging, its bar
// hidden).
//
// The board redraws at each showing and while on the stage when the store
// says so (needUpdata, set by the combat power pushes and the feature-open
// pass). A row's tap asks for the board of its category
// ("QUICK_OPEN_BOARD_EVENT" with the type), which this board answers
// whether or not it shows: "SHOW_UI" of the board that raises the
// category, on its tab, with autoRemove false (the jump table below); any
// other type opens nothing. The card album's entries (51, 52) name its
// descriptor, which ShowUICmd reports while the album is not in the client.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Note.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt
struct BoardDescriptor;
class ForceValueVListCell;
class VList;

class ForceValueBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ForceValueBoardMediator";
    static constexpr uint32_t TEXT_TITLE = 4950;
    static constexpr int WIDTH = 333;
    static constexpr double ROW_GAP = 8;
    static constexpr int32_t HOMETOWN_HEIGHT = 445;

    // One jump: the category's type, the board, its tab event and tab, and
    // whether the board is placed by the stage height (the team board).
    struct Jump {
        int32_t type;
        const BoardDescriptor* board;
        const rt::Note<int32_t>* tabEvent;
        int32_t tab;
        bool placed;
    };
    static std::span<const Jump> jumpTable();

    explicit ForceValueBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ForceValueBoardMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The store changed since the board last drew.
    bool needUpdata = false;
    // Redraws while needUpdata is set.
    virtual void updataDisplay();
    // Opens the board of a category (the jump table).
    void quickOpen(int32_t type);

    // The first row of the list, or null.
    std::shared_ptr<ForceValueVListCell> firstCell() const;
    // The rows from the top.
    std::vector<std::shared_ptr<ForceValueVListCell>> rows() const;

    std::shared_ptr<rt::MovieClip> levelMc;
    std::shared_ptr<rt::TextField> totalText;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    std::shared_ptr<rt::DisplayObjectContainer> listSp_;
    std::shared_ptr<VList> list_;
    rt::ListenerScope listeners_;
};
