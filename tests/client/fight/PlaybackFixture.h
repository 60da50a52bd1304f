#pragma once
// The playback tests: the fight screen bound to its shipped skin, the seat
// points of a centred fight, the quit request going to a memory socket, and
// an event log that watches the screen on the manual clock in steps of
// 5 ms (every time of the fight clock is a multiple of 5): the ticks (the
// step counter), the hit phases (the top bar's sums), numbers and words
// appearing, restarts of the step timer, deaths, dialogues and requests.
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include "ConnectedSocket.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"

#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/fight/SceneProxy.h"
#include "NetTestUtil.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "ViewFixture.h"
#include "rt/display/Stage.h"
#include "rt/net/MemorySocket.h"
#include "tool/MoveTool.h"
#include "tool/PointTool.h"
#include "tool/ShakeEffect.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/fight/BombHurtNumberComponent.h"

namespace fighttest {

// A fighter record: key, side, vocation, seat index; full hit points.
GeneralVOPtr record(const std::string& key, const std::string& dir, uint32_t vocation, uint32_t seat, int32_t hp = 300,
                    int32_t maxHp = 300);

inline FightEffectVO hit(const std::string& key, int32_t point, uint32_t type = FightEffectVO::HP, bool alive = true,
                         int32_t phase = 2) {
    FightEffectVO e;
    e.index = key;
    e.isHit = true;
    e.effectType = type;
    e.effectPoint = point;
    e.isLive = alive;
    e.displayTime = phase;
    return e;
}

inline FightEffectVO miss(const std::string& key) {
    FightEffectVO e;
    e.index = key;
    return e;
}

// An action of the actor on the target: a normal attack unless given a
// skill (id, name picture, hurt effect) or a grenade.
inline FightAttackVO action(const std::string& actor, uint32_t step, std::vector<FightEffectVO> hits) {
    FightAttackVO a;
    a.index = actor;
    a.step = step;
    a.skillTarget = hits.empty() ? "" : hits.front().index;
    a.hitEffectArr = std::move(hits);
    return a;
}

inline FightAttackVO withSkill(FightAttackVO a, uint32_t id, uint32_t nameImg = 1, uint32_t hurtEffect = 0) {
    a.skill = std::make_shared<SkillVO>();
    a.skill->id = id;
    a.skill->nameImg = nameImg;
    a.skill->hurtEffect = hurtEffect;
    return a;
}

class PlaybackFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        MoveTool::reset();
        ShakeEffect::reset();
        rt::Runtime::get().seedRandom(7);
        loadFightLibraries();
        loaded(rt::AssetKind::Skin, "bombEffect", "assets/swf/fight/bombeffect.xml");
        stage = rt::make<rt::Stage>(800, 480);
        ToolTip::init(*stage);  // the screen registers its tooltips when it is bound
        auto& f = rt::Facade::getInstance();
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        screen = std::make_shared<FightMediator>();
        f.registerMediator(screen);
        f.send(EventConst::SHOW_UI, &GameConst::FIGHT_CONST);
        ASSERT_TRUE(screen->hasComponent());
        PointTool::monsterRange = 222;
        PointTool::FIGHT_POINT_L = {0, 303};
        f.send(EventConst::FIGHT_POINT, PointTool::centredFightPoints());

        socket = testsupport::connectedSocket();
        f.registerProxy(std::make_shared<SceneProxy>());
        talks = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::SHOW_TALK.name, FightMediator::CG1_FIGHT_END,
                                     FightMediator::CG2_FIGHT_END, FightMediator::CG2_ENEMY_DEAD},
            "TalkRecorder");
        resume = nullptr;
        talks->onNote = [this](const rt::Notification& n) {
            if (const auto* talk = n.body(EventConst::SHOW_TALK)) resume = talk->callBackFun;
        };
        f.registerMediator(talks);
    }
    void TearDown() override {
        MoveTool::reset();
        ShakeEffect::reset();
        ViewFixture::TearDown();
    }

    // Three fighters a side: L1 (vocation 1, seat 0), L2 (2, seat 1), L3
    // (3, seat 2) against R1, R2, R3 of vocations 1, 2, 5.
    static std::vector<GeneralVOPtr> sides() {
        return {record("L1", "L", 1, 0), record("L2", "L", 2, 1), record("L3", "L", 3, 2),
                record("R1", "R", 1, 0), record("R2", "R", 2, 1), record("R3", "R", 5, 2)};
    }

    // Places the fighters and starts the list; the log's times count from
    // the first tick, 450 ms after the start.
    void play(std::vector<FightEntry> entries, bool replay = false, std::vector<GeneralVOPtr> fighters = sides()) {
        proxy->isPlayAgain = replay;
        screen->removeAllFighter();
        screen->initFighter(fighters);
        screen->startFight(std::move(entries));
        firstTick = rt::Runtime::get().nowMs() + FightPlayback::ROUND_TIME;
        watch();
    }
    void play(std::vector<FightAttackVO> actions, bool replay = false) {
        play(std::vector<FightEntry>(actions.begin(), actions.end()), replay);
    }

    // ---- the event log
    // Takes the state the log compares against.
    void watch() {
        seen = State{};
        seen = sample();
        events.clear();
    }
    // Advances `ms` in 5 ms steps, writing an event line for each change.
    void advance(double ms) {
        for (double t = 0; t < ms; t += 5) {
            rt::Runtime::get().advance(5);
            for (int i = 0; i < 4; ++i) rt::Runtime::get().pump();
            compare(sample());
        }
    }
    std::vector<std::string> take() {
        auto out = std::move(events);
        events.clear();
        return out;
    }
    // The events whose text starts with one of the words.
    std::vector<std::string> only(const std::vector<std::string>& words) const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            const std::string what = e.substr(e.find(' ') + 1);
            for (const auto& w : words)
                if (what.rfind(w, 0) == 0) out.push_back(e);
        }
        return out;
    }

    struct State {
        std::string step;
        int32_t L = 0, R = 0;
        // In display order: what comes up in one sample is logged in that
        // order (never in the order of addresses).
        std::vector<const rt::DisplayObject*> numbers, words;
        std::set<std::string> hidden;
        bool timer = false;
        size_t written = 0, talks = 0, notes = 0;
    };
    State sample() {
        State s;
        s.step = screen->roundNumText ? screen->roundNumText->text() : "";
        s.L = screen->playback().LCurrentHp;
        s.R = screen->playback().RCurrentHp;
        for (const auto& child : screen->viewContainer()->children()) {
            if (dynamic_cast<const BitmapText*>(child.get()) ||
                dynamic_cast<const BombHurtNumberComponent*>(child.get()))
                s.numbers.push_back(child.get());
            else if (!wordOf(*child).empty()) s.words.push_back(child.get());
        }
        for (const auto& f : screen->fighters())
            if (!f->visible()) s.hidden.insert(coreOf(*f->data()).index);
        s.timer = screen->playback().stepTimerRunning();
        s.written = socket->written().size();
        s.notes = talks->notes.size();
        return s;
    }
    std::string wordOf(const rt::DisplayObject& o) const {
        static const char* classes[] = {"MissSkin",      "BlockSkin",     "FightBackSkin", "UnSkillClass",
                                        "talentClass45", "talentClass23", "skill0",        "skill1",
                                        "skill2",        "skill3",        "skill4",        "skill5"};
        for (const char* c : classes)
            if (rt::getSkinClass("fightSwf", c).made(o)) return c;
        return "";
    }
    void compare(const State& now) {
        const int ms = int(std::lround(rt::Runtime::get().nowMs() - firstTick));
        auto line = [&](const std::string& what) { events.push_back(std::to_string(ms) + " " + what); };
        if (now.step != seen.step) line("tick " + now.step);
        if (now.L != seen.L || now.R != seen.R) line("H");
        auto had = [](const std::vector<const rt::DisplayObject*>& list, const rt::DisplayObject* o) {
            return std::find(list.begin(), list.end(), o) != list.end();
        };
        for (const auto* n : now.numbers)
            if (!had(seen.numbers, n)) {
                if (const auto* digits = dynamic_cast<const BitmapText*>(n)) line("number " + digits->text());
                else line("bomb " + static_cast<const BombHurtNumberComponent*>(n)->text());
            }
        for (const auto* w : now.words)
            if (!had(seen.words, w)) line("word " + wordOf(*w));
        if (now.timer && !seen.timer) line("restart");
        for (const auto& k : now.hidden)
            if (!seen.hidden.count(k)) line("death " + k);
        if (now.written > seen.written) line("request");
        for (size_t i = seen.notes; i < now.notes; ++i) line("note " + talks->notes[i].name);
        seen = now;
    }

    // Puts the screen on the stage (its layout runs) and taps a point.
    void onStage() { stage->addChild(screen->viewComponent()); }
    void tap(const rt::DisplayObject& part) {
        const rt::Point at = part.localToGlobal({4, 4});
        stage->pointerDown(at.x, at.y);
        stage->pointerUp(at.x, at.y);
    }
    // The request frames sent so far.
    size_t requests() const { return socket->written().size() / quitFrameSize(); }
    static size_t quitFrameSize() { return SendPacket().toByteArray(PacketConst::QUIT_FIGHT)->length(); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<FightMediator> screen;
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<testsupport::NoteRecorder> talks;
    std::function<void()> resume;  // the answer of the last dialogue shown
    nettest::PacketStateGuard packetGuard;
    double firstTick = 0;
    State seen;
    std::vector<std::string> events;
};

}  // namespace fighttest
