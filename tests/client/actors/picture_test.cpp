// A headless picture of the shipped actors on a plain ground: the
// commander with its name, guild and title lines, two follower heroes on
// their formation seats, an NPC with its task mark and a monster group
// facing the party. Written to the build folder as actors.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "VO/GeneralVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/PointTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/newScene/AiMonsterRole.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/NpcRole.h"

namespace {

// Sets no skin id, because the picture names each sheet directly when it creates the actor.
GeneralVOPtr general(const std::string& name, uint32_t quality, uint32_t seat) {
    auto vo = std::make_shared<GeneralVO>();
    vo->name = name;
    vo->setQuality(quality);
    vo->seatID = seat;
    return vo;
}

// Runs the real loading, cutting and drawing path without a window: build the scene, pump until
// the sheets are ready, check the actors' state, then render once and probe a few pixels.
TEST(ActorsPicture, ShippedActorsOnAPlainGround) {
    testsupport::resetClient();
    const std::string res = std::string(GAME_SOURCE_DIR) + "/res/";
    // Comes before the first actor, since an actor's sheet address is built under the game's
    // resource root.
    GameConst::initUrl(rt::pathToFileUrl(res));
    auto marks = rt::SkinLibrary::load(res + "skins/npcTaskStateSwf.xml");
    ASSERT_TRUE(marks);
    // Registered up front, so the NPC's mark needs no loading of its own.
    rt::registerSkinLibrary(NpcRole::MARK_LIBRARY, marks);

    auto stage = rt::make<rt::Stage>(800, 480);
    auto ground = rt::make<rt::Shape>();
    ground->graphics().beginFill(0x8fa6b8);
    ground->graphics().drawRect(0, 0, 800, 240);
    ground->graphics().beginFill(0xb8a77a);
    ground->graphics().drawRect(0, 240, 800, 240);
    ground->graphics().endFill();
    stage->addChild(ground);
    auto scene = rt::make<rt::Sprite>();
    stage->addChild(scene);

    auto commanderVo = general("王铁柱", 5, 0);
    commanderVo->armyGroup = "钢铁营";
    commanderVo->titles = {"战斗英雄"};
    auto commander = Role::create<Role>("LF_2", commanderVo);
    commander->setPosition(420, 330);
    scene->addChild(commander);

    // Seat 0 is the leader's. A follower stands at the commander's position plus the difference
    // between its seat and this one, which keeps the formation's shape wherever the commander is
    // put.
    const rt::Point lead = PointTool::L_Points[0];
    std::vector<std::shared_ptr<AiRole>> heroes;
    for (auto [sheet, name, seat] : {std::tuple{"LF_1", "新兵", 3u}, std::tuple{"LF_3", "南丁格尔", 7u}}) {
        auto hero = Role::create<AiRole>(sheet, general(name, 3, seat));
        hero->reference = commander;
        const rt::Point s = PointTool::L_Points[seat];
        hero->setPosition(commander->x() + s.x - lead.x, commander->y() + s.y - lead.y);
        scene->addChild(hero);
        heroes.push_back(hero);
    }

    auto npcVo = general("情报官", 4, 0);
    npcVo->desc = "发布任务";
    // A portrait number other than 0 makes this an NPC that can be tapped.
    npcVo->hImg = 7;
    auto npc = Role::create<NpcRole>("NPC_30003", npcVo);
    npc->setPosition(80, 300);
    npc->setTaskState(2);
    scene->addChild(npc);

    std::vector<std::shared_ptr<AiMonsterRole>> monsters;
    for (uint32_t seat : {0u, 3u, 6u}) {
        auto m = Role::create<AiMonsterRole>("LF_20006", general("敌军新兵", 2, seat));
        const rt::Point s = PointTool::R_Points[seat];
        m->setPosition(570 + s.x, 300 + s.y);
        // The commander at x 420 is what the monsters turn to. They are placed from x 570 on, so
        // they are expected to face left further down.
        m->setReference(commander);
        m->stand();
        scene->addChild(m);
        monsters.push_back(m);
    }

    // Lower figures in front, as the scenes' depth sort puts them.
    std::vector<std::shared_ptr<rt::DisplayObject>> byDepth(scene->children().begin(), scene->children().end());
    // Stable, so figures at the same height keep the order they were added in.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    // Adding a child that is already there moves it to the front. Going through rising y therefore
    // leaves the lowest figure in front.
    for (const auto& child : byDepth) scene->addChild(child);

    // The sheets are cut one frame per 20 ms; then a moment of standing.
    auto& cacher = BitmapClipCacher::instance();
    // Pumping lets loads finish and advancing lets the cutter work. The cap of 3000 rounds, 60
    // seconds of simulated time, ends the wait if a sheet does not get done.
    for (int i = 0; i < 3000 && (cacher.busy() || cacher.queued() > 0); ++i) {
        rt::Runtime::get().pump();
        rt::Runtime::get().advance(20);
    }
    rt::Runtime::get().advance(500);
    for (const auto& actor : std::vector<std::shared_ptr<Role>>{commander, heroes[0], heroes[1], npc, monsters[0]}) {
        ASSERT_TRUE(actor->g_skin) << actor->url();
        EXPECT_TRUE(actor->g_skin->visible());
        EXPECT_EQ(actor->g_skin->playingLabel(), "stand");
    }
    for (const auto& m : monsters) EXPECT_FALSE(m->facingRight());
    ASSERT_TRUE(npc->taskStateMc());
    EXPECT_EQ(npc->taskStateMc()->currentFrame(), 3);

    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> pixels(800 * 480);
    // The last value is the row length in bytes: 800 pixels of 4 bytes.
    rt::RenderTarget target{pixels.data(), 800, 480, 800 * 4};
    renderer->render(*stage, target);
    EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/actors.png", target));

    // The mark's gold stands over the NPC; the figures cover the ground.
    // (Looked for around its point: the mark's glyph is dark at its centre.)
    bool gold = false;
    // The NPC stands at (80, 300) and its mark hangs 125 above; another 15 up is the middle of the
    // search. That gives rows 150 to 170 and columns 70 to 90.
    for (int y = 300 - 125 - 15 - 10; y <= 300 - 125 - 15 + 10; ++y)
        for (int x = 70; x <= 90; ++x) {
            const uint32_t p = pixels[size_t(y) * 800 + size_t(x)];
            // Gold here means red above 192, green above 144 and blue below 128.
            gold = gold || (((p >> 16) & 0xff) > 0xc0 && ((p >> 8) & 0xff) > 0x90 && (p & 0xff) < 0x80);
        }
    EXPECT_TRUE(gold) << "the task mark over the NPC";
    // Compares a point 30 above the commander's feet with bare ground in the lower right corner;
    // equal colours would mean that no figure was drawn.
    EXPECT_NE(pixels[size_t(330 - 30) * 800 + 420], pixels[size_t(460) * 800 + 790]);

    // The commander goes last, as the heroes and monsters were given it as their reference. The
    // cutter, which is shared, is reset after the actors are gone.
    for (auto& m : monsters) m->removeSelf();
    for (auto& h : heroes) h->removeSelf();
    npc->removeSelf();
    commander->removeSelf();
    cacher.reset();
    testsupport::resetClient();
}

}  // namespace
