#pragma once
// One hunt target row of the kill action board (skin "KillActionItemSkin"
// of "killActionSwf"): time_label and point_label (client texts 8000 and
// 8001), name_txt, lv_txt ("LV" and the level), time_txt (the server's time,
// red while the boss is down, white while it is up), point_txt, award_txt,
// go_btn (client text 80091), moneyKillBtn (client text 8004) behind its
// VIP gate, killIcon (the killed stamp of an open target whose boss is
// down, above the head), openInfo_mc with its text label (the opening
// condition of a closed target), back_mc (the row's plate). The boss head
// "bosshead/<headID>.j" sits at (16, 15). A closed target shows only its
// opening condition; its plate and head are grey and take no taps.
//
// A tap on go_btn raises "goClick", a tap on an enabled moneyKillBtn
// "moneyKill" (KillActionCellEvent, bubbling); a greyed instant kill only
// shows its tooltip.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "VO/killAction/KillActionVO.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ImageComponent;

class KillActionCellEvent : public rt::EventOf<KillActionCellEvent> {
public:
    static constexpr const char* GO_CLICK = "goClick";
    static constexpr const char* MONEY_KILL = "moneyKill";
    KillActionCellEvent(const char* type, KillActionVOPtr target) : EventOf(type, true, false), vo(std::move(target)) {}
    KillActionVOPtr vo;
};

// The row a cell shows: the target and what the VIP gate reads (the
// player's VIP level and the settings "vipVisible" and "vipOpen").
struct KillActionRow {
    KillActionVOPtr vo;
    int32_t vipLevel = 0, vipVisible = 0, vipOpen = 0;
};

class KillActionListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "killActionSwf";
    static constexpr const char* SKIN_CLASS = "KillActionItemSkin";
    static constexpr double ROW_HEIGHT = 96, HEAD_X = 16, HEAD_Y = 15;
    static constexpr uint32_t TEXT_TIME = 8000, TEXT_POINT = 8001, TEXT_GO = 80091, TEXT_MONEY_KILL = 8004,
                              TEXT_KILL_NOW = 8006, TEXT_VIP_LOCKED = 8009, TEXT_BOSS_UP = 80092;

    // What the VIP gate makes of the instant-kill button.
    enum class Gate { Hidden, VipLocked, Usable, BossUp };
    // The gate for a VIP level, the two settings and the boss's state.
    static Gate gate(int32_t vipLevel, int32_t vipVisible, int32_t vipOpen, bool bossDown);

    KillActionListCell();
    ~KillActionListCell() override;

    void setData(const std::any& row) override;  // a KillActionRow
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    void setCellValue(const KillActionRow& row);
    const KillActionVOPtr& getCellValue() const { return vo_; }
    std::shared_ptr<rt::DisplayObject> part(const char* name) const;
    Gate moneyKillGate() const { return gate_; }
    const std::shared_ptr<ImageComponent>& head() const { return head_; }

private:
    void raise(const char* type);

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<ImageComponent> head_;
    std::any row_;
    KillActionVOPtr vo_;
    Gate gate_ = Gate::Hidden;
    rt::ListenerScope listeners_;
};
