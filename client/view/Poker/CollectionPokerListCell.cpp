/*
 * Fills a row's card views from a Row, reusing them from row to row, and shows or removes the
 * claim card beside them. showSuitCard() stores the deck, suit and completeness that claim() reads
 * at tap time, so one click listener serves successive rows. recycle() gives the card views back
 * to their pool but keeps the claim card for the next use.
 */
#include "view/Poker/CollectionPokerListCell.h"

#include "GameLogic/Event/GameEvent.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "view/ToolTip/ToolTip.h"

CollectionPokerListCell::CollectionPokerListCell() = default;

CollectionPokerListCell::~CollectionPokerListCell() = default;

void CollectionPokerListCell::setData(const std::any& row) {
    row_ = row;
    // Data of another type gives null here, counts as zero cards and leaves the cell blank.
    const Row* r = std::any_cast<Row>(&row_);
    const size_t count = r ? r->cards.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == cards_.size()) {
            auto view = CollectionPoker::pool().getObject();
            view->setY(0);
            view->setX(cardX(i));
            addChild(view);
            cards_.push_back(std::move(view));
        }
        // A view that an earlier, shorter row hid has to be shown again.
        cards_[i]->setVisible(true);
        cards_[i]->setData(r->cards[i], r->maxNote);
    }
    for (size_t i = count; i < cards_.size(); ++i) cards_[i]->setVisible(false);
    if (count == 1 && !r->suitTaken) showSuitCard(*r);
    else removeSuitCard();
}

void CollectionPokerListCell::showSuitCard(const Row& row) {
    deck_ = row.deck;
    suit_ = row.suit;
    complete_ = row.suitComplete;
    if (!suitCard_ && CollectionPoker::suitSkinClass) {
        suitCard_ = CollectionPoker::suitSkinClass.create();
        if (!suitCard_) return;
        suitCard_->setX(cardX(1));
        listeners_.listen(*suitCard_, rt::MouseEvent::CLICK, [this](rt::Event&) { claim(); });
    }
    if (!suitCard_) return;
    addChild(suitCard_);
    suitCard_->setFilters(complete_ ? std::vector<std::shared_ptr<rt::BitmapFilter>>{}
                                    : std::vector<std::shared_ptr<rt::BitmapFilter>>{FilterEffect::grayBlackFilter()});
    ToolTip::register_(*suitCard_, ClientText::get(complete_ ? TEXT_CLAIM : TEXT_NOT_COMPLETE), false);
    if (auto desc = std::dynamic_pointer_cast<rt::TextField>(
            rt::skinPart(suitCard_.get(), "descText", "CollectionPokerListCell"))) {
        desc->setMouseEnabled(false);
        // Suits count from 1 and each deck takes four texts: deck 1, suit 2 reads 9513 + 2 + 4 =
        // 9519.
        desc->setHtmlText(ClientText::get(uint32_t(int32_t(TEXT_SUIT_BASE) + suit_ + 4 * deck_)));
    }
}

void CollectionPokerListCell::removeSuitCard() {
    if (suitCard_ && suitCard_->parent()) removeChild(suitCard_);
}

void CollectionPokerListCell::claim() {
    if (!complete_ || !suitCard()) return;  // an incomplete suit's claim card only holds its tooltip
    GameEvent claim(CLAIM_SUIT);
    claim.data = std::pair<int32_t, int32_t>{deck_, suit_};
    dispatchEvent(claim);
}

void CollectionPokerListCell::recycle() {
    // Each view takes itself out of this cell, so only the list remains to be emptied.
    for (auto& card : cards_) card->recycle();
    cards_.clear();
    removeSuitCard();
    row_.reset();
}
