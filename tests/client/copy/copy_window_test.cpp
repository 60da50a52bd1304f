// The multi-copy window from the server: op 356 sets CopyProxy's window and
// announces the time left at once; a short body changes nothing.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "WireFixture.h"

namespace hud {
namespace {

class CopyWindow : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        copies = rt::find<CopyProxy>();
        ASSERT_TRUE(copies);
        // The log is a mediator that listens for this one note, so every announcement can be
        // compared with its body.
        ticks = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::ELITE_CHANGE_TIME}, "CopyTicks");
        rt::Facade::getInstance().registerMediator(ticks);
    }
    std::shared_ptr<CopyProxy> copies;
    std::shared_ptr<NoteLog> ticks;
};

TEST_F(CopyWindow, TheReplySetsTheWindowAndTicksAtOnce) {
    struct Case {
        int open;
        int32_t seconds;
        EliteTime shown;
    };
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. A negative rest is shown as zero, yet the
    // window still counts as open, because the byte alone decides that.
    for (const Case& c :
         {Case{0, 3700, {false, "01:01:40"}}, Case{1, 59, {true, "00:00:59"}}, Case{1, -5, {true, "00:00:00"}}}) {
        SCOPED_TRACE(c.seconds);
        ticks->clear();
        reply(356, Fields().byte(c.open).intv(c.seconds));
        EXPECT_EQ(copies->isCopyTime, c.open != 0);
        EXPECT_EQ(ticks->bodies(EventConst::ELITE_CHANGE_TIME), std::vector<EliteTime>{c.shown});
    }
    ticks->clear();
    // The body has the byte but not the seconds. The last case left the window open, so taking
    // over the 0 too early would show.
    reply(356, Fields().byte(0));
    EXPECT_TRUE(copies->isCopyTime) << "a short body changes nothing";
    EXPECT_EQ(ticks->count(EventConst::ELITE_CHANGE_TIME), 0u);
}

}  // namespace
}  // namespace hud
