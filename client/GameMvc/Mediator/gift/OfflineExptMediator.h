#pragma once
// The offline-experience board ("OfflineExptMediator",
// GameConst::OFFLINE_EXP_CONST, skin "offlineExpSkin" of "offlineExpSwf",
// frameless: the skin centred, closed by "REMOVE_ALLBOARD" or the claim's
// answer). Skin children: descText and the option cells cell0 to cell2, each
// with a button "btn" (client text 396) and a text "label" (the gold cost,
// or client text 794 for a free option).
// Each offer: descText is client text 793 with the offline time (green) and
// experience (orange), followed by text 799 with the next VIP level that
// gives more offline hours and those hours. Each cell holds the experience
// item 145402404 with the experience times its option's multiplier above
// the button. The options shown are those of "offlineExpLv" at or below the
// player's VIP level (at most 3); between two of its levels one more cell is
// a locked preview (grey, a tap shows text 415 with two cells shown, else
// 416). A cell without an option stays hidden. The shown cells stand in one
// row centred in the board, 14 apart. An enabled button claims through
// "SHOW_RECHARGE_ALERT" [cost, text 795, op 454 with the option number].
#include <array>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class ItemView;

class OfflineExptMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "OfflineExptMediator";
    static constexpr uint32_t TEXT_DESC = 793, TEXT_NEXT_VIP = 799, TEXT_CLAIM = 396, TEXT_FREE = 794, TEXT_ALERT = 795,
                              TEXT_LOCK_TWO = 415, TEXT_LOCK_MORE = 416;
    static constexpr int32_t EXP_ITEM = 145402404;
    static constexpr int CELLS = 3;
    static constexpr double CELL_GAP = 14;
    static constexpr uint32_t TIME_COLOUR = 0x00ff00, EXP_COLOUR = 0xff9900;

    struct Option {
        int32_t num = 0;   // the multiplier
        int32_t cost = 0;  // gold
    };

    explicit OfflineExptMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The offer, set before "SHOW_UI".
    uint32_t time = 0;
    uint32_t exp = 0;
    std::vector<Option> dataArr;

    struct Cell {
        std::shared_ptr<rt::DisplayObject> view, btn, label;
        std::shared_ptr<ItemView> item;
        bool locked = false;
    };
    const std::array<Cell, CELLS>& cells() const { return cells_; }
    std::shared_ptr<rt::DisplayObject> descText;
    // The cells the offer shows (the locked preview counted).
    int shownCells() const { return shown_; }

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    void claim(int index);
    void layout();

    std::array<Cell, CELLS> cells_;
    int shown_ = 0;
    double boardWidth_ = 0;
    rt::ListenerScope listeners_;
};
