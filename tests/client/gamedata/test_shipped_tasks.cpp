// The shipped tables the task screens read hold together: every client text
// the store, the packets, the dialog and finish-now name is there with its
// placeholder; the finish-now gate is set; every task's NPCs stand in the
// scene NPC table with a portrait, and its targets trace to NPCs or gates
// that exist.
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "VO/GeneralLook.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/SenceNpcXmlUtild.h"
#include "xmlUtils/TaskDataXmlUtild.h"

namespace {

using ShippedTasks = ShippedRoot;

TEST_F(ShippedTasks, TheTaskTextsArePresentWithTheirPlaceholders) {
    for (uint32_t id : {450u, 457u, 458u, 459u, 461u, 462u, 465u, 471u, 472u, 479u, 2703u})
        EXPECT_FALSE(InfoXmlUtild::getClientInfo(id).empty()) << id;
    for (uint32_t id = 1000; id <= 1009; ++id) EXPECT_FALSE(InfoXmlUtild::getClientInfo(id).empty()) << id;
    const std::vector<std::pair<uint32_t, const char*>> placeholders = {{473, "{xx}"}, {480, "{xx}"}, {21009, "{x}"}};
    for (const auto& [id, mark] : placeholders)
        EXPECT_NE(InfoXmlUtild::getClientInfo(id).find(mark), std::string::npos) << id;
    EXPECT_GT(GameConfigUtild::corpsTaskCompleteQualityVipLevel(), 0);
    EXPECT_FALSE(GameConfigUtild::corpsTaskCompleteQualityVipLevelMsg().empty());
}

TEST_F(ShippedTasks, EveryTasksNpcsAndTracesExist) {
    int seen = 0;
    for (int32_t id = 100001; id <= 100010; ++id) {
        auto task = TaskDataXmlUtild::getTaskById(id);
        if (!task) continue;
        ++seen;
        SCOPED_TRACE(id);
        EXPECT_FALSE(task->startNpcName().empty());
        for (int32_t npc : {task->startNpc, task->endNpc}) {
            if (npc <= 0) continue;
            auto record = SenceNpcXmlUtild::createNpcById(npc, 101011101);
            ASSERT_TRUE(record) << npc;
            EXPECT_GT(lookOf(*record).hImg, 0) << "the dialog shows its portrait";
        }
        EXPECT_FALSE(task->targets.empty());
        for (const auto& t : task->targets) {
            EXPECT_GT(t->maxCount, 0);
            if (t->searchType == 1) {
                EXPECT_TRUE(SenceNpcXmlUtild::getNpcName(t->searchId)) << t->searchId;
            } else if (t->searchType == 2) {
                EXPECT_TRUE(FieldXmlUtild::createFieldById(uint32_t(t->searchId))) << t->searchId;
            }
        }
    }
    EXPECT_GE(seen, 2) << "the task road's 100001 and 100002";
}

}  // namespace
