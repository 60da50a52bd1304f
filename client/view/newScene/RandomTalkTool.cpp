/*
 * Runs speech bubbles from one shared timer and a map keyed by the bubble's address. register_()
 * enters a talker, adds its bubble to the parent and starts the timer; tick() then puts the
 * talkers through check(), which switches between speaking and silence. unregister() just erases,
 * and the next tick stops the timer if the map is empty.
 */
#include "view/newScene/RandomTalkTool.h"

#include <algorithm>
#include <map>

#include "GameLogic/ClassReset.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "view/newScene/TalkComponent.h"

namespace {

struct Talker {
    std::shared_ptr<TalkComponent> bubble;
    std::vector<std::string> talks;
    int delay = 0;
    double random = 0;
    int shown = 0;  // checks the current line has shown
};

// The Talker holds its bubble, so the address used as key stays valid as long as the entry.
std::map<const TalkComponent*, Talker> talkers;
rt::TimerScope timer;
std::function<double()> randomSource;

double draw() { return randomSource ? randomSource() : rt::Runtime::get().randomUnit(); }

void speak(Talker& t) {
    if (t.talks.empty()) return;
    const auto at = static_cast<size_t>(draw() * static_cast<double>(t.talks.size()));
    // With three lines a draw of 0.5 gives 1.5, so index 1; the cap covers a source that returns
    // 1.
    t.bubble->setLabel(t.talks[std::min(at, t.talks.size() - 1)]);
}

void check(Talker& t) {
    TalkComponent& bubble = *t.bubble;
    if (!bubble.stage()) return;
    if (bubble.visible()) {
        // With delay 3 a new bubble counts 1 and speaks on arrival, counts 2 a tick later and
        // hides at 3.
        if (++t.shown >= t.delay) bubble.setVisible(false);
        else if (bubble.label().empty()) speak(t);
    } else if (draw() < t.random) {
        speak(t);
        bubble.setVisible(true);
        t.shown = 0;
    }
}

void tick() {
    if (talkers.empty()) {
        timer.stop();
        return;
    }
    for (auto& [key, talker] : talkers) check(talker);
}

}  // namespace

std::shared_ptr<TalkComponent> RandomTalkTool::register_(std::vector<std::string> talks,
                                                         rt::DisplayObjectContainer& parent, rt::Point position,
                                                         int type, double width, int delay, double random) {
    auto bubble = TalkComponent::create();
    bubble->setX(position.x);
    bubble->setY(position.y);
    bubble->setType(type);
    bubble->setTextMaxWidth(width);
    talkers[bubble.get()] = Talker{bubble, std::move(talks), delay, random, 0};

    const TalkComponent* key = bubble.get();
    // Shared because the id is known after addEventListener() returns, while the listener needs it
    // to remove itself.
    auto listener = std::make_shared<rt::ListenerId>(0);
    *listener = bubble->addEventListener(rt::Event::ADDED_TO_STAGE, [key, listener](rt::Event& e) {
        if (e.target() != key) return;
        auto it = talkers.find(key);
        if (it != talkers.end()) {
            it->second.bubble->removeEventListener(*listener);
            check(it->second);
        }
    });
    // Added after the map entry and the listener exist: a parent already on the stage can fire the
    // event during this call.
    parent.addChild(bubble);
    if (!timer.running()) timer.every(CHECK_MS, tick);
    return bubble;
}

void RandomTalkTool::unregister(const std::shared_ptr<TalkComponent>& bubble) {
    if (!bubble) return;
    bubble->destory();
    talkers.erase(bubble.get());
}

bool RandomTalkTool::running() { return timer.running(); }
size_t RandomTalkTool::registered() { return talkers.size(); }
void RandomTalkTool::setRandomSource(std::function<double()> source) { randomSource = std::move(source); }

GAME_CLASS_RESET(RandomTalkTool, Game) {
    timer.stop();
    talkers.clear();
    randomSource = nullptr;
}
