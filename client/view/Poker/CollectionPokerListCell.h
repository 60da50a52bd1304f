#pragma once
// A row of the album board (a CollectionPokerListCell::Row): up to four
// cards of one suit side by side and, beside a row of a single card (the
// last row of a suit), the suit's claim card while its reward waits. The
// claim card is grey and takes no tap until the suit is complete; its
// tooltip shows on a long press, and a tap on a complete suit's claim card
// raises the bubbling GameEvent CLAIM_SUIT with the row's {deck, suit}
// (std::pair<int32_t, int32_t>) in `data`, for the board to send.
#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "VO/Poker/CollectionPokerVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/Poker/CollectionPoker.h"
#include "view/layout/IListCell.h"

class CollectionPokerListCell : public rt::Sprite, public IListCell {
public:
    static constexpr double LEFT = 10, GAP = 13;
    static constexpr double HEIGHT = CollectionPoker::TILE_H + 10;
    static constexpr uint32_t TEXT_CLAIM = 9527, TEXT_NOT_COMPLETE = 9509, TEXT_SUIT_BASE = 9513;
    static constexpr const char* CLAIM_SUIT = "claimSuit";

    struct Row {
        std::vector<CollectionPokerVOPtr> cards;
        int32_t deck = 0, suit = 0;
        bool suitComplete = false;
        bool suitTaken = false;  // the suit's reward was taken
        int32_t maxNote = 0;     // the highest gate reached
    };

    CollectionPokerListCell();
    ~CollectionPokerListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    const std::vector<std::shared_ptr<CollectionPoker>>& cards() const { return cards_; }
    // The claim card while it shows, else null.
    std::shared_ptr<rt::DisplayObject> suitCard() const {
        return suitCard_ && suitCard_->parent() ? suitCard_ : nullptr;
    }

    static double cardX(size_t position) { return LEFT + double(position) * (CollectionPoker::TILE_W + GAP); }

private:
    void showSuitCard(const Row& row);
    void removeSuitCard();
    void claim();

    std::any row_;
    std::vector<std::shared_ptr<CollectionPoker>> cards_;
    std::shared_ptr<rt::DisplayObject> suitCard_;
    int32_t deck_ = 0, suit_ = 0;
    bool complete_ = false;
    rt::ListenerScope listeners_;
};
