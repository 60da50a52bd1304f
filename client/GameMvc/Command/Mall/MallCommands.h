#pragma once
// The mall's and the stores' commands.
//
// "MALL_ITEM_LIST_SHOW" (ShowMallCommand): a tab index (-1 the first tab,
//   then marked selected without a tab event) or [mall type, false]; the
//   listing goes into the mall board, and the limited tab (type 7) shows
//   the limited label in place of the honour balance.
// "Mall_Search" (MallSearchCmd): the goods whose item name holds the text.
// "MALL_ITEM_BUY" (MallBuyCmd): opens the buy dialog on the goods; until
//   the dialog has been shown once, through the follow-up of its showing.
// "BUY_AND_USE" (BuyAndUseCmd): the gold price of the missing units; short
//   of gold the floating notice 2908, else the callback with true at once.
//   An item the mall sells for no gold has no price: one line, no call.
// "STORE_SHWO" (ShowStoreCommand): [store id, tab type or -1]; the store's
//   goods of that tab into the store board (an unknown store changes
//   nothing).
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/ItemVo.h"
#include "VO/mall/MallItemVo.h"

class ShowMallCommand : public NoteCommand<EventConst::MALL_ITEM_LIST_SHOW> {
protected:
    void run(const MallListRequest& request) override;
};

class MallSearchCmd : public NoteCommand<EventConst::Mall_Search> {
protected:
    void run(const std::string& text) override;
};

class MallBuyCmd : public NoteCommand<EventConst::MALL_ITEM_BUY> {
protected:
    void run(const MallItemVoPtr& goods) override;
};

class BuyAndUseCmd : public NoteCommand<EventConst::BUY_AND_USE> {
public:
    static constexpr uint32_t TEXT_NO_GOLD = 2908;

protected:
    void run(const QuickBuyBody& body) override;
};

class ShowStoreCommand : public NoteCommand<EventConst::STORE_SHWO> {
protected:
    void run(const StoreShowBody& body) override;
};
