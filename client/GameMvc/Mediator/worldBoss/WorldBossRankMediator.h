#pragma once
// The world boss HUD's damage ranking, on the HUD skin's `rank_mc`: the
// title `titleLabel` (client text 897), the fold button `info_btn` (frame 2
// unfolded, 1 folded; a tap folds `dragSp`, `containerSp` and the title),
// ten rows `item1`..`item10` in `containerSp` (each `rank_txt`, `name_txt`,
// `hurt_txt`, `percent_txt`), and the own line `selfHurt_label` (880),
// `selfHurt_txt`, `selfHurtPercent_label`.
//
// "SHOW_WORLD_BOSS_RANK" fills the rows in server order (the first ten);
// rows 1 to 3 keep their colours, rows 4 to 10 are green for the player's
// own name and white otherwise. A tap on another player's row opens the
// row menu ("WorldBossRowMenuSkin": `menu1`..`menu3` with client texts 200,
// 201, 202): his card ("CARD_INFO_S"), a friend request ("FRIEND_ADD_S"),
// a private line in the chat ("CHAT_CHANGECHANNEL" [3, "/name "]). The own
// row and hidden rows have no menu.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/fight/WorldBossRankVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace rt

class WorldBossRankMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBossRankMediator";
    static constexpr const char* MENU_SKIN = "WorldBossRowMenuSkin";
    static constexpr uint32_t TEXT_TITLE = 897, TEXT_SELF_HURT = 880, TEXT_CARD = 200, TEXT_FRIEND = 201,
                              TEXT_CHAT = 202;
    static constexpr int ROWS = 10;
    static constexpr int CHAT_PRIVATE = 3;
    static constexpr std::array<uint32_t, 3> TOP_COLOURS = {0xFF7800, 0xC000FF, 0x0071FF};
    static constexpr uint32_t SELF_COLOUR = 0x00FF00, OTHER_COLOUR = 0xFFFFFF;

    explicit WorldBossRankMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossRankMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void bind(std::shared_ptr<rt::DisplayObject> clip);
    bool hasView() const { return bool(clip_); }
    const std::shared_ptr<rt::DisplayObject>& clip() const { return clip_; }

    void showRank(const std::vector<WorldBossRankVO>& list);
    void showSelfHurt(int32_t hurt);
    // Every row hidden and blank, own damage "0" and "0%".
    void clear();
    void toggleFold();

    // The menu entries act on the row tapped last (1 card, 2 friend, 3 chat).
    void chooseMenu(int entry);

    struct Row {
        std::shared_ptr<rt::DisplayObject> view;
        std::shared_ptr<rt::TextField> rank, name, hurt, percent;
        std::optional<WorldBossRankVO> entry;
        bool hasMenu = false;
    };
    const std::array<Row, ROWS>& rows() const { return rows_; }
    std::shared_ptr<rt::TextField> titleLabel, selfHurtText, selfHurtPercent;
    std::shared_ptr<rt::MovieClip> infoBtn;
    std::shared_ptr<rt::DisplayObject> menu;
    int selectedRow() const { return selected_; }

private:
    void tapRow(int index);
    void colour(Row& row, uint32_t rgb);

    std::shared_ptr<rt::DisplayObject> clip_;
    std::shared_ptr<rt::DisplayObject> dragSp_, containerSp_;
    std::array<Row, ROWS> rows_;
    std::vector<WorldBossRankVO> list_;
    int selected_ = -1;
    rt::ListenerScope listeners_;
};
