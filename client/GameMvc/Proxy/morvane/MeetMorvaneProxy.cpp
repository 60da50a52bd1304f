/*
 * Drives a branching conversation one dialogue box at a time. load must fill the talks and choices
 * first; startSay then picks a talk by the number of choices made, say and step show its lines,
 * and the Then value decides what follows the last one. A picked choice goes to the server, and
 * setChooseResult later records it, plays its outcome and leads back to startSay. A continuation
 * carries the number of the talk it belongs to and does nothing once talk_ has moved on.
 */
#include "GameMvc/Proxy/morvane/MeetMorvaneProxy.h"

#include <algorithm>
#include <utility>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/morvane/MorvaneEffectSeam.h"
#include "VO/TalkVO.h"
#include "rt/core/Trace.h"
#include "tool/StringTool.h"
#include "xmlUtils/MeetMorvaneXmlUtild.h"

namespace {

// A continuation of talk `talk`: it runs on the registered proxy while that
// talk is still the one shown.
template <class F>
std::function<void()> ofTalk(uint64_t talk, F fn) {
    // The proxy is looked up when the continuation fires, so a box that outlives the proxy holds
    // no dangling pointer.
    return [talk, fn] {
        auto self = rt::find<MeetMorvaneProxy>();
        if (self && self->talkNumber() == talk) fn(*self);
    };
}

}  // namespace

int32_t MeetMorvaneProxy::getHasChooseNum() const { return chooseInfo ? int32_t(chooseInfo->size()) : CHOICES; }

int32_t MeetMorvaneProxy::getIsChooseByIndex(int32_t index) const {
    // An absent list answers 0 here although getHasChooseNum then reports 3, so no choice is
    // greyed out before the list arrives.
    return chooseInfo && std::find(chooseInfo->begin(), chooseInfo->end(), index) != chooseInfo->end() ? 1 : 0;
}

MorvaneChooseVoPtr MeetMorvaneProxy::getChooseVoByIndex(int32_t index) const {
    for (const auto& choice : chooseArr)
        if (choice && choice->index == index) return choice;
    return nullptr;
}

void MeetMorvaneProxy::load() {
    if (loaded) return;
    loaded = true;
    totalArr = MeetMorvaneXmlUtild::getTotalSay();
    chooseArr = MeetMorvaneXmlUtild::getChooseInfo();
}

void MeetMorvaneProxy::startSay() {
    const int32_t n = getHasChooseNum();
    if (n > CHOICES) {
        end();
        return;
    }
    if (size_t(n) >= totalArr.size()) {
        rt::trace("MeetMorvaneProxy: the dialogue file has no talk " + std::to_string(n) + "; the talk ends");
        end();
        return;
    }
    // With indexes 1 and 3 made, n is 2 and talk 2 ends in the choice prompt; n of 3 picks the
    // closing talk, which offers nothing.
    say(StringTool::split(totalArr[size_t(n)], "&"), n == CHOICES ? Then::End : Then::Choose);
}

void MeetMorvaneProxy::chooseSendSever(int32_t position) {
    if (position < 0 || size_t(position) >= chooseArr.size() || !chooseArr[size_t(position)]) {
        rt::trace("MeetMorvaneProxy: no choice at " + std::to_string(position) + "; the talk ends");
        end();
        return;
    }
    const auto& choice = *chooseArr[size_t(position)];
    // position counts from 0 while index is the record's own number: the server is sent the index,
    // and an index above 3 marks the leave row, which is answered here without a request.
    if (choice.index > CHOICES) {
        say(choice.fTalk, Then::End);
        return;
    }
    rt::Facade::getInstance().send(PacketConst::TALK_MORVANE_S, choice.index);
}

void MeetMorvaneProxy::setChooseResult(int32_t index, bool success) {
    // Only the three choices count, each once.
    if (success && index >= 1 && index <= CHOICES && !getIsChooseByIndex(index)) {
        // Recorded before any talk is shown, because the next startSay counts this list: {2} and a
        // success for 1 give {2, 1}, so talk 2 follows.
        if (!chooseInfo) chooseInfo.emplace();
        chooseInfo->push_back(index);
    }
    auto choice = getChooseVoByIndex(index);
    if (!choice) return;
    if (!success) {
        say(choice->fTalk, Then::Restart);
        return;
    }
    // Taking a new number now silences the prompt's callbacks while the display runs; the steps
    // are copied since they are used only afterwards.
    const uint64_t talk = ++talk_;
    auto steps = choice->sTalk;
    MorvaneEffect::show(choice->effect,
                        ofTalk(talk, [steps](MeetMorvaneProxy& self) { self.say(steps, Then::Restart); }));
}

std::string MeetMorvaneProxy::choiceLines() const {
    std::vector<std::string> lines;
    for (const auto& choice : chooseArr) {
        if (!choice) continue;
        if (getIsChooseByIndex(choice->index))
            lines.push_back("<font color='" + std::string(MADE_COLOUR) + "'>" + choice->name + "</font>");
        else
            lines.push_back("<font color='" + std::string(OPEN_COLOUR) +
                            "'><a href='event:" + std::to_string(choice->index) + "'>" + choice->name + "</a></font>");
    }
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() ? "" : "|") + line;
    return joined;
}

void MeetMorvaneProxy::say(std::vector<std::string> steps, Then then) {
    ++talk_;
    curTalkArr = std::move(steps);
    // Empty steps are dropped so they show no blank box: {"a", "", "b"} plays as two steps.
    curTalkArr.erase(std::remove(curTalkArr.begin(), curTalkArr.end(), std::string()), curTalkArr.end());
    step(0, then);
}

void MeetMorvaneProxy::step(size_t at, Then then) {
    const bool last = at + 1 >= curTalkArr.size();
    if (at >= curTalkArr.size()) {
        // A talk without steps goes straight on (a prompt without a line
        // would have no box to answer in).
        if (then == Then::Restart) startSay();
        else end();
        return;
    }
    auto line = MeetMorvaneXmlUtild::getTalkObj();
    if (!line) line = std::make_shared<TalkVO>();
    line->talk = curTalkArr[at];
    line->sType = TALK_KIND;
    if (last && then == Then::Choose) line->select = choiceLines();
    TalkRequest request;
    request.talkkArr = line;
    request.sType = TALK_KIND;
    const uint64_t talk = talk_;
    if (!last) {
        request.callBackFun = ofTalk(talk, [at, then](MeetMorvaneProxy& self) { self.step(at + 1, then); });
    } else if (then == Then::Choose) {
        request.callBackFun = TalkCallback([talk](TalkCallback::Choice choice) {
            auto self = rt::find<MeetMorvaneProxy>();
            if (self && self->talkNumber() == talk) self->chooseSendSever(choice.value_or(QUIT));
        });
    } else if (then == Then::Restart) {
        request.callBackFun = ofTalk(talk, [](MeetMorvaneProxy& self) { self.startSay(); });
    } else {
        request.callBackFun = ofTalk(talk, [](MeetMorvaneProxy& self) { self.end(); });
    }
    rt::Facade::getInstance().send(EventConst::SHOW_TALK, request);
}

void MeetMorvaneProxy::end() {
    ++talk_;
    // The continuation is taken out before it runs, so it can store a new one and start another
    // conversation without that one being cleared.
    auto then = std::exchange(callbackFun, nullptr);
    if (then) then();
}

GAME_PROXY(MeetMorvaneProxy)
