#pragma once
// The login-day tab of the welfare window ("LoginGiftMediator", page clip
// "loginGiftView"): one list of LoginGiftListCell rows (134 high, three in
// view) over the store's `giftListModel`, following its replaced rows. At
// the first binding, 200 ms after the list is given, the first claimable
// gift at index 4 or later becomes the top row (none: no scrolling). A tap
// on a claimable gift claims it (op 1026).
#include <memory>
#include <string>

#include "GameMvc/Mediator/gift/ActivitieComponentBaseMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

class VList;

class LoginGiftMediator : public ActivitieComponentBaseMediator {
public:
    static constexpr const char* NAME = "LoginGiftMediator";
    static constexpr double ROW = 134, ROWS = 3, WIDTH = 560, LIST_X = 20, LIST_Y = 10;
    static constexpr double SCROLL_DELAY_MS = 200;
    static constexpr size_t SCROLL_FROM = 4;

    explicit LoginGiftMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~LoginGiftMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void show() override;
    bool checkReceive() override;

    const std::shared_ptr<VList>& list() const { return list_; }

private:
    void bindModel();
    void refresh();
    void scrollToClaimable();
    std::shared_ptr<VList> list_;
    bool bound_ = false;
    rt::ListenerScope listeners_, modelListeners_;
    rt::TimerScope timers_;
};
