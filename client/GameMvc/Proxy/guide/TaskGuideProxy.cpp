/*
 * Walks a guide by an index into its step list, and tests features against the open string.
 * startStudyGuide loads the list and plays its first step; doNextStep moves the index, plays and
 * saves, and closes the guide past the end. A step that is not ready goes through startWait, the
 * timer and replay, which sends it again without moving the index. play can re-enter these methods
 * before it returns, so the state it depends on is set before the call.
 */
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"

#include <algorithm>
#include <cctype>

#include "GameLogic/Event/MovieBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "tool/ByteValueTool.h"
#include "tool/SceneTool.h"
#include "xmlUtils/YoungGuideXMLUtil.h"

namespace {

// Where the figure of a type-31 step loads its skin, below the skin root.
std::string figurePath(const std::string& url) {
    std::string path = SceneTool::guideFigurePath(url);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return path;
}

}  // namespace

TaskGuideProxy::TaskGuideProxy(std::string name) : rt::Proxy(std::move(name)) {
    listeners_.listen(waitTimer_, rt::TimerEvent::TIMER, [this](rt::Event&) { replay(); });
}

TaskGuideProxy::~TaskGuideProxy() = default;

void TaskGuideProxy::startStudyGuide(int32_t id) {
    // A wait left from the former guide would otherwise replay into the new list.
    stop();
    currentGuideID_ = id;
    num_ = 0;
    guideStepArr_ = YoungGuideXMLUtil::getStudyGuideByID(static_cast<uint32_t>(id));
    taskStep_ = 0;
    excludesCloseMediator.emplace();
    // The former id, steps and index are already replaced here. If an earlier guide had started,
    // the next doNextStep finds no step and ends this one.
    if (guideStepArr_.empty()) return;

    auto typed = [&](int32_t type) {
        return std::find_if(guideStepArr_.begin(), guideStepArr_.end(),
                            [type](const YoungGuideVOPtr& s) { return s->type == type; });
    };
    if (typed(PLAY_FIGURE) != guideStepArr_.end() && typed(PRELOAD) == guideStepArr_.end()) {
        auto preload = std::make_shared<YoungGuideVO>();
        preload->type = PRELOAD;
        auto wait = std::find_if(guideStepArr_.begin(), guideStepArr_.end(), [](const YoungGuideVOPtr& s) {
            return s->type == WAIT_FIELD || s->type == WAIT_ROOM;
        });
        // Types 10, 33 become 10, 61, 33; a lone 33 becomes 61, 33.
        guideStepArr_.insert(wait == guideStepArr_.end() ? guideStepArr_.begin() : wait + 1, preload);
    }
    // Both flags are set before play, because a step that finishes at once calls doNextStep from
    // inside it, and that returns early while started_ is false.
    isRun_ = true;
    started_ = true;
    // The isSave mark of this first step is not looked at; doNextStep and skipStep test it on the
    // steps they reach.
    play(guideStepArr_.front());
}

void TaskGuideProxy::play(const YoungGuideVOPtr& step) {
    if (step->movieID > 0) {
        PlayMovieRequest movie;
        movie.id = step->movieID;
        if (step->movieID != SILENT_MOVIE) {
            movie.func = [] {
                // The proxy is looked up when the movie ends instead of capturing this, so a late
                // call finds either a registered proxy or nothing.
                if (auto guide = rt::find<TaskGuideProxy>()) guide->doNextStep();
            };
        }
        send(EventConst::PLAY_MOVIE_EVENT, std::move(movie));
        return;
    }
    send(EventConst::DO_STUDY, step);
}

void TaskGuideProxy::doNextStep() {
    if (!started_) return;
    num_ = 0;
    stop();
    ++taskStep_;
    if (inList(taskStep_)) {
        // This copy of the pointer keeps the step alive and fixed: play may advance the index or
        // start another guide before isSave is read.
        const YoungGuideVOPtr step = guideStepArr_[size_t(taskStep_)];
        play(step);
        if (step->isSave) save();
        return;
    }
    excludesCloseMediator.emplace();
    // Cleared before OVER_STUDY goes out, so its listeners already see the guide as ended.
    isRun_ = false;
    save();
    send(EventConst::OVER_STUDY);
}

void TaskGuideProxy::save() {
    if (currentGuideID_ == 0) currentGuideID_ = DEFAULT_SAVE_ID;
    const int32_t id = currentGuideID_;
    sendRequest<PacketConst::SAVE_GUIDE>(id, NAME);
}

void TaskGuideProxy::requestGuide() { sendRequest<PacketConst::REQUEST_GUIDE>(NAME); }

void TaskGuideProxy::startWait() {
    if (!started_) return;
    // num_ counts replays, not requests; a repeated request merely restarts the timer. The limit
    // amounts to at least 800 seconds of waiting (4000 times 200 ms).
    if (num_ < MAX_REPLAYS) {
        waitTimer_.reset();
        waitTimer_.start();
        return;
    }
    stop();
    isRun_ = false;
    rt::trace("TaskGuideProxy: guide", currentGuideID_, "gives up waiting at step", taskStep_ + 1, "after", MAX_REPLAYS,
              "replays");
}

void TaskGuideProxy::replay() {
    if (inList(taskStep_)) send(EventConst::DO_STUDY, guideStepArr_[size_t(taskStep_)]);
    ++num_;
}

void TaskGuideProxy::stop() { waitTimer_.reset(); }

void TaskGuideProxy::skipTalk() {
    int32_t index = taskStep_;
    for (;;) {
        ++index;
        if (index >= totalStep()) {
            // With six steps and talk up to the last, index goes from 6 to 7 and taskStep_ becomes
            // 6, already outside the list, so the next advance ends the guide.
            ++index;
            break;
        }
        if (guideStepArr_[size_t(index)]->talk.empty()) break;
    }
    // One short of the target, because doNextStep adds 1: from step 2 with talk in 3 and 4 but
    // none in 5, taskStep_ becomes 4 and step 5 plays next.
    taskStep_ = index - 1;
}

void TaskGuideProxy::addStep(YoungGuideVOPtr step, int32_t at) {
    if (!step) return;
    // The clamp keeps the insert position valid; totalStep() appends. taskStep_ is not shifted, so
    // inserting before it makes the index name the preceding step.
    const int32_t index = std::clamp(at >= 0 ? at : taskStep_, 0, totalStep());
    guideStepArr_.insert(guideStepArr_.begin() + index, std::move(step));
}

std::vector<std::string> TaskGuideProxy::getUrls() const {
    std::vector<std::string> urls;
    for (const auto& step : guideStepArr_) {
        if (step->type != ADD_FIGURE) continue;
        std::string url = GameConst::SWF_URL + figurePath(step->url);
        if (std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(std::move(url));
    }
    return urls;
}

void TaskGuideProxy::skipStep(int32_t n) {
    // n may be negative. Outside the list the index stays moved and the guide is not ended; the
    // wait timer and replay count are left alone, and a movie step goes to the driver too.
    taskStep_ += n;
    if (!inList(taskStep_)) return;
    const YoungGuideVOPtr step = guideStepArr_[size_t(taskStep_)];
    send(EventConst::DO_STUDY, step);
    if (step->isSave) save();
}

// ---- the feature-open string

bool TaskGuideProxy::hasOpen(uint32_t openIndex) const { return ByteValueTool::hasOpen(openStr, openIndex); }

bool TaskGuideProxy::hasOpenRow(std::size_t row) const {
    // The range test has to come first, since it guards the table access.
    return row < GameConst::OPEN_LV_ARR.size() && hasOpen(GameConst::OPEN_LV_ARR[row].index());
}

bool TaskGuideProxy::rowOpen(std::size_t row) {
    auto proxy = rt::find<TaskGuideProxy>();
    return proxy && proxy->hasOpenRow(row);
}

GAME_PROXY(TaskGuideProxy)
