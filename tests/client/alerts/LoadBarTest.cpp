// The two load bars and queued loading.
#include "AlertFixture.h"

#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"
#include "view/loadBar/LoadBar.h"
#include "view/loadBar/LoadBarMain.h"
#include "view/loadBar/LoadBarRequest.h"

using namespace alerttest;

namespace {

using LoadBars = AlertFixture;

// Pins the small bar's range: progress is capped at the top but not at the bottom.
TEST_F(LoadBars, SmallBarCountsInWholePercentAndSlidesItsLine) {
    LoadBar bar;
    ASSERT_GT(bar.lineWidth(), 0);
    EXPECT_EQ(bar.countText(), "0/100");
    EXPECT_DOUBLE_EQ(bar.lineX(), bar.lineStart());
    struct Case {
        double p;
        const char* count;
        double lineAt;  // fraction of the width moved in
    };
    // 1.7 is capped to 100/100 with the line fully in, while -0.2 passes through as -20/100 and
    // puts the line a fifth of its width before its start. The 0 after 1.7 shows that the line
    // also moves back.
    for (const Case& c :
         {Case{0.456, "45/100", 0.456}, Case{1.7, "100/100", 1.0}, Case{0, "0/100", 0}, Case{-0.2, "-20/100", -0.2}}) {
        bar.setCurrentPro(c.p);
        EXPECT_EQ(bar.countText(), c.count) << c.p;
        EXPECT_DOUBLE_EQ(bar.lineX(), bar.lineStart() + c.lineAt * bar.lineWidth()) << c.p;
    }
    bar.setDesc("<b>plain</b>");
    EXPECT_EQ(bar.descText(), "<b>plain</b>") << "the description is plain text";
    // The bar comes here at -20/100 from the last case, so the 0/100 below is the work of init().
    bar.init();
    EXPECT_EQ(bar.countText(), "0/100");
    EXPECT_EQ(bar.descText(), "<b>plain</b>") << "init keeps the description";
}

TEST_F(LoadBars, StartUpBarShowsThePercentageTextOrTheLastDescription) {
    // Set before the bar is built, because the cover and the centring of the skin both use the
    // stage width.
    GameConst::STAGE_WIDTH = 853;
    LoadBarMain bar(LoadBarMain::builtInSkin());
    EXPECT_EQ(bar.width(), 853) << "the black cover spans the stage";
    EXPECT_EQ(bar.height(), 480);
    EXPECT_DOUBLE_EQ(bar.skin()->x(), (853 - bar.skin()->width()) / 2);
    EXPECT_DOUBLE_EQ(bar.skin()->y(), (480 - bar.skin()->height()) / 2);

    bar.setCurrentPro(0.456);
    EXPECT_EQ(bar.text(), "已加载45%");  // mobile text 100, "value" replaced
    EXPECT_DOUBLE_EQ(bar.lineScale(), 0.456);
    bar.setDesc("正在加载资源列表");
    EXPECT_EQ(bar.text(), "正在加载资源列表") << "whichever came last";
    // Sets the line without the text, where setCurrentPro() sets both. The 2 is capped, so the
    // line stops at its full scale of 1.
    bar.setCurrentPro1(2);
    EXPECT_DOUBLE_EQ(bar.lineScale(), 1);
    EXPECT_EQ(bar.text(), "正在加载资源列表") << "the total line alone leaves the text";
    bar.setMinLinePro(0.3);
    // The cap holds for the text too: 1.5 reads 100%, not 150%.
    bar.setCurrentPro(1.5);
    EXPECT_EQ(bar.text(), "已加载100%");
    bar.init();
    EXPECT_EQ(bar.text(), "");
    EXPECT_DOUBLE_EQ(bar.lineScale(), 0);
    EXPECT_DOUBLE_EQ(bar.minLineScale(), 0.3) << "init keeps the per-file line";
}

// ---------------------------------------------------------------- queued loading

class QueueLoad : public AlertFixture {
protected:
    // The queue's state is static, so reset() drops what an earlier test left. Recorders stand in
    // for the two bar commands, so the tests read the notes sent and need no bar. "one" and "two"
    // are separate entries for the same skin file, while "missing" is a listed name whose file
    // cannot be loaded.
    void SetUp() override {
        AlertFixture::SetUp();
        QueueLoadCommand::reset();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<QueueLoadCommand>(LoadBarNotes::QUEUE_LOAD);
        f.registerCommand<Recorder>(EventConst::LOADBAR_VISIBLE);
        f.registerCommand<Recorder>(EventConst::LOADBAR_PROGRESS);
        auto& q = rt::AssetQueue::get();
        for (const char* n : {"one", "two"}) q.create(rt::AssetKind::Skin, n, "skins/alertSwf.xml");
        q.create(rt::AssetKind::Data, "missing", "config/no-such-file.txt");
    }
    // Resets before the base takes its part down, so no load of this test is carried into the next
    // one.
    void TearDown() override {
        QueueLoadCommand::reset();
        AlertFixture::TearDown();
    }
    // Builds a request and sends it. The callbacks keep the raw pointers, so the counters must
    // live until the load has ended. A null failed leaves failFunc unset, and an empty desc or a
    // descID of 0 leaves that field untouched.
    void queue(std::vector<std::string> names, int* done, int* failed = nullptr, std::string desc = "",
               uint32_t descID = 0) {
        QueueLoadRequest r;
        r.queue = std::move(names);
        r.func = [done] { ++*done; };
        if (failed) r.failFunc = [failed] { ++*failed; };
        if (!desc.empty()) r.desc = desc;
        if (descID) r.descID = descID;
        rt::Facade::getInstance().send(LoadBarNotes::QUEUE_LOAD, r);
    }
    // The "LOADBAR_VISIBLE" bodies so far: "true:<desc>|<descID>" or "false".
    static std::vector<std::string> bars() {
        std::vector<std::string> out;
        for (auto& s : sent()) {
            if (s.name != EventConst::LOADBAR_VISIBLE) continue;
            // as() is expected to give null for a body of another type, and such a note is
            // skipped.
            const auto* body = s.body.as<std::variant<bool, LoadBarRequest>>();
            if (!body) continue;
            // A bare bool gives plain "true" or "false", while a record adds a colon and its
            // texts. A hide sent as a record would read "false:|0" and so would not match "false".
            if (auto* b = std::get_if<bool>(body)) out.push_back(*b ? "true" : "false");
            else if (auto* r = std::get_if<LoadBarRequest>(body))
                out.push_back(std::string(r->visible.value_or(false) ? "true" : "false") + ":" + r->desc.value_or("") +
                              "|" + std::to_string(r->descID.value_or(0)));
        }
        return out;
    }
    // Only for names SetUp has put into the queue: the result of find() is used without a check.
    static bool loaded(const char* n) { return rt::AssetQueue::get().find(n)->completed(); }
};

TEST_F(QueueLoad, LoadsOnceBehindTheBarThenHidesItAndRuns) {
    // The boot command declares this name's body by its text.
    EXPECT_STREQ(LoadBarNotes::QUEUE_LOAD.name, "queueLoad");
    int done = 0;
    // The repeated "one" and the empty name among the others neither hold up the load nor run the
    // action twice.
    queue({"one", "one", "", "two"}, &done, nullptr, "", 5);
    EXPECT_EQ(bars(), std::vector<std::string>{"true:|5"}) << "an empty desc uses descID";
    ASSERT_TRUE(pumpUntil([&] { return done > 0; }));
    EXPECT_TRUE(loaded("one") && loaded("two"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bars().back(), "false");
    EXPECT_GE(count(EventConst::LOADBAR_PROGRESS), 1u);

    // Drops the notes of the first load, so bars() below lists only what follows.
    sent().clear();
    // Nothing is pumped between this call and the check, so the action has to run inside send().
    queue({"one", "two"}, &done);
    EXPECT_EQ(done, 2) << "everything loaded: the action runs at once";
    EXPECT_EQ(bars(), std::vector<std::string>{"false"}) << "and the bar is told to hide, never shown";
    queue({""}, &done);
    EXPECT_EQ(done, 2) << "a single empty name does nothing at all";
    EXPECT_EQ(bars().size(), 1u);
}

TEST_F(QueueLoad, AFailedLoadEndsTheWaitAndTellsTheCallerOrSkipsTheAction) {
    int done = 0, failed = 0;
    queue({"missing"}, &done, &failed, "读取中");
    EXPECT_EQ(bars(), std::vector<std::string>{"true:读取中|0"});
    ASSERT_TRUE(pumpUntil([&] { return failed > 0; }));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(bars().back(), "false") << "the bar and its mask go";
    EXPECT_EQ(QueueLoadCommand::running(), 0);

    // With no failFunc neither counter can tell when this load is over, so the wait below watches
    // running() instead. One failed name is enough to skip the action, although "one" can be
    // loaded.
    queue({"one", "missing"}, &done);  // no failFunc: the action is skipped
    ASSERT_TRUE(pumpUntil([&] { return QueueLoadCommand::running() == 0; }));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(bars().back(), "false");

    // Checked without pumping: failed goes from 1 to 2 before send() returns, unlike "missing",
    // which is in the list and fails while loading.
    queue({"not-in-the-list"}, &done, &failed);
    EXPECT_EQ(failed, 2) << "a name the list lacks fails at once";
}

TEST_F(QueueLoad, TwoLoadsSharingTheBarHideItOnlyWhenBothEnded) {
    int first = 0, second = 0;
    queue({"one"}, &first);
    queue({"two"}, &second);
    // Either load may end first, or both within the same pump. The check in between only makes
    // sense when exactly one has ended, hence the branch below.
    ASSERT_TRUE(pumpUntil([&] { return first + second > 0; }));
    if (first + second == 1) {
        EXPECT_NE(bars().back(), "false") << "the other load still shows the bar";
        ASSERT_TRUE(pumpUntil([&] { return first + second == 2; }));
    }
    EXPECT_EQ(bars().back(), "false");
    size_t hides = 0;
    // Adds 1 for each bare "false". The total must be 1, so the first load to end may not send a
    // hide of its own.
    for (auto& b : bars()) hides += b == "false";
    EXPECT_EQ(hides, 1u);
}

}  // namespace
