/*
 * Looks up fixture rows by id in the task, gift and level-reward catalogues and compares the
 * parsed records with expected values. The lookups are static calls, so a test needs no catalogue
 * object, but the discount and the level-reward table are static too and have to be reset between
 * tests. Misses show up in two places: a missing task row leaves a user notice, while a reward
 * naming an unknown item leaves a trace line. Records come back as shared pointers, and the loop
 * rewards and the corps replacement then write into the record passed to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameDataFixture.h"
#include "TraceCapture.h"
#include "tool/TxtDataToArray.h"
#include "xmlUtils/ActiveOnlineGiftXmlUtild.h"
#include "xmlUtils/ActiveTaskXmlUtild.h"
#include "xmlUtils/LevelRewardXmlUtild.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"
#include "xmlUtils/TaskDataLoopXmlUtild.h"
#include "xmlUtils/TaskDataXmlUtild.h"

class TaskCatalogues : public FixtureRoot {
protected:
    // Both statics would outlive the test. QualityPriceAndDiscount expects the discount to start
    // at 0, and the last test expects no level-reward table, so without this reset the result
    // would depend on test order.
    void TearDown() override {
        TaskAramGroupDataXmlUtild::discount = 0;
        LevelRewardXmlUtild::table.reset();
        FixtureRoot::TearDown();
    }
    // GoogleTest builds a new fixture object per test, so the exact comparisons of notices start
    // from an empty list.
    MissNotices notices;
};

TEST_F(TaskCatalogues, QuestRecord) {
    // The lines are copied right after the lookup of 100, so the lookups of 101 and 7 further down
    // cannot add to the comparison.
    testsupport::TraceCapture trace;
    auto task = TaskDataXmlUtild::getTaskById(100);
    const std::vector<std::string> lines = trace.lines();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->id, 100);
    EXPECT_EQ(task->name, "初到东港");
    EXPECT_EQ(task->type, 1);
    EXPECT_EQ(task->typeStr, "主线");
    EXPECT_EQ(task->type2, 2);
    EXPECT_EQ(task->startNpc, 5);
    EXPECT_EQ(task->endNpc, 8);
    EXPECT_EQ(task->lastTask, 99);
    EXPECT_EQ(task->nGate, 1);
    EXPECT_EQ(task->nLevel, 3);
    EXPECT_EQ(task->nVocation, 2);
    EXPECT_EQ(task->desc, "<b>去找</b>");
    EXPECT_EQ(task->desc1, "<i>完成</i>");
    // The order here has to match the expected list. Honour comes last with 50, the one amount of
    // these ten that the loop rewards leave alone.
    const int32_t amounts[] = {
        task->rExp,      task->rJunpiao, task->rLiquan, task->rJintiao,         task->rJuntuanMoney,
        task->rCapacity, task->rExploit, task->rGift,   task->rPersonalFortune, task->rHonor};
    EXPECT_EQ(std::vector<int32_t>(std::begin(amounts), std::end(amounts)),
              (std::vector<int32_t>{100, 11, 12, 13, 14, 15, 16, 17, 18, 50}));
    EXPECT_EQ(task->bossHeadID, 4);
    EXPECT_EQ(task->state, -1) << "no server state yet";

    // Targets 3, 0, 8, 2: the 0 is left out and the order kept.
    ASSERT_EQ(task->targets.size(), 3u);
    // The size check above must be an ASSERT, since indexing a shorter list would be undefined
    // behaviour.
    const TaskTargetVO& talk = *task->targets[0];
    EXPECT_EQ(talk.taskId, 100);
    EXPECT_EQ(talk.type, 3);
    EXPECT_EQ(talk.name, "<b>对话</b>");
    EXPECT_EQ(talk.maxCount, 1);
    EXPECT_EQ(talk.searchType, 1);
    EXPECT_EQ(talk.searchId, 8);
    EXPECT_EQ(talk.searchGateType, 0);
    EXPECT_EQ(talk.count, 0);
    // This is the third target of the row. The 0 in second place takes no slot, so list positions
    // do not match column positions.
    const TaskTargetVO& fight = *task->targets[1];
    EXPECT_EQ(fight.type, 8);
    EXPECT_EQ(fight.maxCount, 5);
    EXPECT_EQ(fight.searchType, 2);
    EXPECT_EQ(fight.searchId, 1);
    EXPECT_EQ(fight.searchGateType, 1) << "a third search number";
    const TaskTargetVO& single = *task->targets[2];
    EXPECT_EQ(single.searchType, 0) << "one search number: no tracing";
    EXPECT_EQ(single.maxCount, 0);

    // rd1 1001,2,1; rd2 empty; rd3 an unknown item; rd4 two pieces only.
    ASSERT_EQ(task->awards.size(), 1u);
    EXPECT_EQ(task->awards[0]->id, 1001);
    EXPECT_EQ(task->awards[0]->currentStack, 2);
    EXPECT_EQ(task->awards[0]->limitedType, 1) << "time-limited";
    // Exactly one line: the unknown item is traced, while the two-piece reward is dropped without
    // a word.
    EXPECT_EQ(lines, std::vector<std::string>{"config/taskdatacfg.txt names item 99999, which is in no item table; "
                                              "the reward is left out"});

    // A row without targets or rewards still gives a record with empty lists. A row that does not
    // exist gives null and a notice, as id 7 shows.
    auto empty = TaskDataXmlUtild::getTaskById(101);
    EXPECT_TRUE(empty->targets.empty());
    EXPECT_TRUE(empty->awards.empty());
    EXPECT_TRUE(notices.texts().empty());
    EXPECT_FALSE(TaskDataXmlUtild::getTaskById(7));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为7的任务"});
}

TEST_F(TaskCatalogues, LoopRewardsReplaceAllButHonour) {
    auto task = TaskDataXmlUtild::getTaskById(100);
    // The rewards are written into the task passed in and the same pointer is returned, so other
    // holders of that task see the change.
    auto same = TaskDataLoopXmlUtild::getLoopTaskAwardById(1, task);
    EXPECT_EQ(same, task);
    EXPECT_EQ(task->rExp, 10);
    EXPECT_EQ(task->rJunpiao, 20);
    EXPECT_EQ(task->rLiquan, 30);
    EXPECT_EQ(task->rJintiao, 40);
    EXPECT_EQ(task->rJuntuanMoney, 50);
    EXPECT_EQ(task->rCapacity, 60);
    EXPECT_EQ(task->rExploit, 70);
    EXPECT_EQ(task->rGift, 80);
    EXPECT_EQ(task->rPersonalFortune, 90);
    EXPECT_EQ(task->dcGold, 15);
    EXPECT_EQ(task->rHonor, 50) << "kept";
    EXPECT_EQ(task->bossHeadID, 4) << "kept";
    // The award list is replaced, not extended: two of item 1001 were there before the call.
    ASSERT_EQ(task->awards.size(), 1u);
    EXPECT_EQ(task->awards[0]->id, 1002);
    EXPECT_EQ(task->awards[0]->currentStack, 4);
    EXPECT_EQ(task->awards[0]->limitedType, -1);

    EXPECT_TRUE(notices.texts().empty());
    // A miss also returns the task passed in, not null, so the return value cannot tell a miss
    // from a hit. The notice can.
    EXPECT_EQ(TaskDataLoopXmlUtild::getLoopTaskAwardById(5, task), task);
    EXPECT_EQ(task->rExp, 10) << "a miss changes nothing";
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为5的环任务奖励"});
}

TEST_F(TaskCatalogues, CorpsTasks) {
    // Rows are found by id and quality together, and where several rows match the last one wins.
    auto task = TaskAramGroupDataXmlUtild::getTaskByIdAndQ(200, 1);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->name, "第二行") << "the last matching row";
    EXPECT_EQ(task->quality(), 1);
    EXPECT_EQ(task->colorName(), "<font color='#ffffff'>第二行</font>");
    EXPECT_EQ(task->type, 5);
    EXPECT_EQ(task->typeStr, "军团");
    EXPECT_EQ(task->desc, "<b>二</b>");
    EXPECT_EQ(task->order, 0) << "an empty order column";
    EXPECT_EQ(task->shell, 6);
    EXPECT_EQ(task->rExp, 21);
    EXPECT_EQ(task->rHonor, 30);
    EXPECT_EQ(task->subColorName, "");
    ASSERT_EQ(task->targets.size(), 1u);
    EXPECT_EQ(task->targets[0]->type, 5);
    EXPECT_EQ(task->targets[0]->name, "<b>送二</b>");
    EXPECT_EQ(task->targets[0]->maxCount, 12);
    EXPECT_EQ(task->targets[0]->searchType, 0);
    ASSERT_EQ(task->awards.size(), 1u);
    EXPECT_EQ(task->awards[0]->currentStack, 2);

    // The seven-character name gets no short form. The nine-character name of 202 is cut to its
    // first six characters plus three dots, coloured by its quality.
    EXPECT_EQ(TaskAramGroupDataXmlUtild::getTaskByIdAndQ(201, 2)->subColorName, "") << "seven characters";
    EXPECT_EQ(TaskAramGroupDataXmlUtild::getTaskByIdAndQ(201, 2)->order, 4);
    EXPECT_EQ(TaskAramGroupDataXmlUtild::getTaskByIdAndQ(202, 3)->subColorName,
              "<font color='#ccff'>九个字的军团...</font>");

    // Replacing keeps id, type, typeStr, desc, subColorName and the targets.
    TaskAramGroupDataXmlUtild::replaceTaskVoInfo(*task, 201, 2);
    EXPECT_EQ(task->id, 200);
    EXPECT_EQ(task->name, "七个字的任务名");
    EXPECT_EQ(task->colorName(), "<font color='#ff00'>七个字的任务名</font>");
    EXPECT_EQ(task->order, 4);
    EXPECT_EQ(task->shell, 0);
    EXPECT_EQ(task->rExp, 0);
    EXPECT_TRUE(task->awards.empty());
    EXPECT_EQ(task->desc, "<b>二</b>");
    EXPECT_EQ(task->targets[0]->maxCount, 12);
    EXPECT_TRUE(notices.texts().empty());

    EXPECT_FALSE(TaskAramGroupDataXmlUtild::getTaskByIdAndQ(200, 5));
    // A miss leaves the task as the previous replacement made it. Each failing call adds its own
    // notice, hence two equal texts, and the text names the id but not the quality.
    TaskAramGroupDataXmlUtild::replaceTaskVoInfo(*task, 200, 5);
    EXPECT_EQ(task->name, "七个字的任务名");
    EXPECT_EQ(notices.texts(), std::vector<std::string>(2, "在配置文件没有找到id为200的任务"));
}

TEST_F(TaskCatalogues, QualityPriceAndDiscount) {
    // The corps task board asks the ceiling of price x discount / 10000.
    auto asked = [](int32_t quality) {
        // The cast makes the division a floating one. In integers 33 x 8000 / 10000 would already
        // be 26, and the ceiling would have nothing left to round up.
        return static_cast<int32_t>(std::ceil(TaskAramGroupDataXmlUtild::getMoney(1, quality) *
                                              static_cast<double>(TaskAramGroupDataXmlUtild::discount) / 10000));
    };
    EXPECT_EQ(TaskAramGroupDataXmlUtild::discount, 0u);
    TaskAramGroupDataXmlUtild::discount = 8000;
    // 25 x 8000 / 10000 is exactly 20, so nothing is rounded here.
    EXPECT_EQ(asked(3), 20);
    EXPECT_EQ(asked(4), 27) << "33 x 0.8 = 26.4";
    TaskAramGroupDataXmlUtild::discount = 10000;
    EXPECT_EQ(asked(3), 25);
    EXPECT_EQ(TaskAramGroupDataXmlUtild::getMoney(2, 3), 40);
    // A quality without a price gives 0 and no notice, unlike a missing task.
    EXPECT_EQ(TaskAramGroupDataXmlUtild::getMoney(1, 9), 0);
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(TaskCatalogues, ActivityTasksGiftsAndLevelRewards) {
    auto daily = ActiveTaskXmlUtild::getTaskById(1);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->type, 4);
    EXPECT_EQ(daily->bType, 1);
    EXPECT_EQ(daily->awardActive, 10);
    EXPECT_EQ(daily->name, "每日签到");
    EXPECT_EQ(daily->tip, "签到一次");
    EXPECT_EQ(daily->openIndex, 7);
    EXPECT_FALSE(ActiveTaskXmlUtild::getTaskById(2));

    auto gift = ActiveOnlineGiftXmlUtild::getGiftOnlineById(1);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->needTime, 600);
    ASSERT_TRUE(gift->itemVo);
    EXPECT_EQ(gift->itemVo->id, 1001);
    // The gift record itself is returned even though its item is unknown, so a caller has to test
    // itemVo separately.
    EXPECT_FALSE(ActiveOnlineGiftXmlUtild::getGiftOnlineById(2)->itemVo) << "an unknown item";
    EXPECT_FALSE(ActiveOnlineGiftXmlUtild::getGiftOnlineById(3));

    EXPECT_FALSE(LevelRewardXmlUtild::getLevelRewardById(1)) << "no table is given";
    // Tabs separate the columns and the bytes C2 A4 end the header row. The literal is split after
    // \xA4 because a hex escape takes in every hex digit that follows, and the row begins with the
    // digit 1.
    LevelRewardXmlUtild::table = TxtTable::parse(
        "id\tdesc\tlabel\xC2\xA4"
        "1\t升级\t领取");
    EXPECT_EQ(LevelRewardXmlUtild::getLevelRewardById(1).view("label"), "领取");
    EXPECT_TRUE(notices.texts().empty());
}
