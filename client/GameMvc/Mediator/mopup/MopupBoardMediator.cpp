#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "xmlUtils/InfoXmlUtild.h"

MopupBoardMediator::MopupBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {}

std::vector<std::string> MopupBoardMediator::listNotificationInterests() const {
    return {EventConst::MOPUP_TYPE_SET, PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S};
}

void MopupBoardMediator::handleNotification(const rt::Notification& note) {
    if (const auto* target = note.body(EventConst::MOPUP_TYPE_SET)) {
        if (target->size() < 2) {
            rt::trace("MopupBoardMediator: MOPUP_TYPE_SET wants [type, id], got", target->size(), "numbers");
            return;
        }
        setType((*target)[0]);
        setGateId((*target)[1]);
    } else if (const int32_t* index = note.body(PacketConst::AUTOHANGUP_INFO_BEFORE_BEGIN_S)) {
        _jackalIndex = *index;
    }
}

// ---------------------------------------------------------------- state

void MopupBoardMediator::setRun(bool run) {
    isRun_ = run;
    setQuickVip();
}

void MopupBoardMediator::setHasReward(bool waiting) { hasReward_ = waiting; }

MopupBoardMediator::Phase MopupBoardMediator::phase() const {
    if (isRun_) return Phase::Running;
    return hasReward_ ? Phase::Waiting : Phase::Idle;
}

void MopupBoardMediator::setType(int32_t type) { type_ = type; }

void MopupBoardMediator::setGateId(int32_t id) {
    gateId_ = id;
    preTime();
}

// ---------------------------------------------------------------- replies

void MopupBoardMediator::sweepStarted(int32_t type, const std::string& roomName) {
    endTime = rt::getTimer() + int64_t(_preTime) * 1000;
    if (!hasComponent()) return;
    setRun(true);
    startTimer();
    if (type == TYPE_ONE) startRound();
    else startRound1(roomName);
}

void MopupBoardMediator::runEnded(int32_t type, const std::vector<RewardVo>& run, std::vector<RewardVo> total,
                                  bool more, const std::string& nextRoom) {
    totalAward = std::move(total);
    if (type == TYPE_ONE) endRound();
    else endRound1();
    addInfoMsg("<font color='#00ff00'>" + getAwardStr(run) + "</font>");
    totalAwardUpdata();
    const bool last = type == TYPE_ONE ? currentCount >= totalCount : !more;
    if (last) {
        endOfSweep();
        return;
    }
    if (type == TYPE_ONE) startRound();
    else startRound1(nextRoom);
    updataAlert();
}

void MopupBoardMediator::endOfSweep() {
    setRun(false);
    endTimer();
    endTotalRound();
    if (isAlertShow) {
        isAlertShow = false;
        send(EventConst::HIDE_ALERT);
    }
}

void MopupBoardMediator::sweepCancelled() {
    setRun(false);
    endTimer();
    cancel();
}

void MopupBoardMediator::rewardsCollected() {
    totalAward.clear();
    setHasReward(false);
    totalAwardUpdata();
    if (type_ == TYPE_ONE) preTime();
    setInfoText("");
}

void MopupBoardMediator::estimateReceived(int32_t seconds) {
    tPreTime = seconds;
    if (isStage() && type_ == TYPE_TWO) {
        gateId_ = tempGateId;
        preTime();
        return;
    }
    sendWithoutBody(EventConst::REMOVE_ALLBOARD);
    UIConstWrapper show(&GameConst::MOPUP_CONST, EventConst::MOPUP_TYPE_SET,
                        std::vector<int32_t>{TYPE_TWO, tempGateId});
    show.autoRemove = false;
    send(EventConst::SHOW_UI, show);
}

// ---------------------------------------------------------------- board operations

void MopupBoardMediator::preTime() {
    if (type_ == TYPE_ONE) tPreTime = PER_GATE_SECOND * countValue;
    _preTime = std::max(tPreTime, 0);
}

void MopupBoardMediator::startRound() { ++currentCount; }

void MopupBoardMediator::startRound1(const std::string& roomName) { roomName_ = roomName; }

void MopupBoardMediator::endRound() {}

void MopupBoardMediator::endRound1() {}

void MopupBoardMediator::endTotalRound() {
    addInfoMsg(InfoXmlUtild::getClientInfo(TEXT_FINISHED));
    setHasReward(!totalAward.empty());
    send(EventConst::HIDE_ALERT);
    send(EventConst::SHOWMOPUPTIP);
}

void MopupBoardMediator::cancel() {
    addInfoMsg(InfoXmlUtild::getClientInfo(TEXT_CANCELLED));
    setHasReward(!totalAward.empty());
}

void MopupBoardMediator::totalAwardUpdata() {}

void MopupBoardMediator::updataAlert() {}

void MopupBoardMediator::startTimer() {}

void MopupBoardMediator::endTimer() {}

void MopupBoardMediator::setQuickVip() {}

void MopupBoardMediator::addInfoMsg(const std::string& html) {
    const auto limit = size_t(logLimit.unsignedValue());
    if (infoLines_.size() >= limit) {
        logNotice_.passed(logLimit, "MopupBoardMediator: the run log is full; its oldest line goes");
        infoLines_.erase(infoLines_.begin(), infoLines_.begin() + std::ptrdiff_t(infoLines_.size() - limit + 1));
    }
    infoLines_.push_back(html);
}

void MopupBoardMediator::setInfoText(const std::string& html) {
    infoLines_.clear();
    logNotice_.reset();
    if (!html.empty()) infoLines_.push_back(html);
}

std::string MopupBoardMediator::getAwardStr(const std::vector<RewardVo>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        const RewardVo& r = list[i];
        const std::string count = std::to_string(r.count);
        out += r.name() + " +" + count;
        if (i % 2 == 1) {
            if (i + 1 < list.size()) out += "<br>";
        } else {
            out += std::string(size_t(std::max(0, 14 - int(count.size()))), ' ');
        }
    }
    return out;
}

// ---------------------------------------------------------------- screen

void MopupBoardMediator::initBoardUI() { setHasReward(!totalAward.empty()); }

void MopupBoardMediator::initAfterShow() {
    setInfoText("");
    isMinClick = false;
}

void MopupBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    if (isRun_ && !isMinClick) send(PacketConst::AUTOHANGUP_CANCEL_S);
}

GAME_MEDIATOR(MopupBoardMediator)
