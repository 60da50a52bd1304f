// The bag end to end against the test server's demo scenario: after
// entering, the bag holds the demo's five stacks with their owned counts and
// the bag button shows no full badge, and the player's general wears the
// demo's rifle. Then a move, a use and a pack-up go out as the bag panel
// sends them; the test checks the bytes the server received and the bag
// after each answer, and writes a picture of the medkit's effect playing on
// the city (bag-road-use.png in the build folder).

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "RoadFixture.h"
#include "VO/EquipVo.h"
#include "VO/GeneralGear.h"
#include "rt/display/MovieClip.h"

using namespace boottest;

namespace {

const std::string kUseShot = std::string(GAME_BINARY_DIR) + "/bag-road-use.png";

class BagRoad : public RoadFixture {
protected:
    // The stacks of the bag's first grids as "number:stack", "-" for empty.
    std::vector<std::string> grids(const BackpackProxy& bag, int32_t n) const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < n; ++i) {
            auto item = bag.findItemByIndex(i);
            out.push_back(item ? std::to_string(item->number) + ":" + std::to_string(item->currentStack) : "-");
        }
        return out;
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
};

TEST_F(BagRoad, EnterMoveUseAndPackUpAgainstTheDemo) {
    startRoad("demo.json");
    auto& facade = GameFacade::getInstance();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = rt::find<CityMediator>()) && city->inScene(); }, 60));
    auto bag = rt::find<BackpackProxy>();
    ASSERT_TRUE(bag);

    // After entering: the demo's stacks, their owned counts, no full badge.
    EXPECT_EQ(bag->bagSize(), 48);
    EXPECT_EQ(grids(*bag, 6), (std::vector<std::string>{"501:5", "502:20", "503:1", "504:3", "505:2", "-"}));
    const std::pair<int32_t, int32_t> owned[] = {{110000001, 5}, {120000001, 20}, {140000001, 1},
                                                 {130000003, 3}, {140000002, 2},  {110000002, 0}};
    for (auto [id, count] : owned) EXPECT_EQ(bag->getItemCountById(id), count) << id;
    auto bar = rt::find<RightBottomMediator>();
    auto* bagButton = bar ? dynamic_cast<rt::DisplayObjectContainer*>(bar->backBtn.get()) : nullptr;
    ASSERT_TRUE(bagButton) << "the menu bar's bag button";
    auto badge = bagButton->getChildByName("iconbitmap");
    EXPECT_TRUE(!badge || !badge->visible()) << "the bag is not full";
    auto generals = rt::find<GeneralInfosProxy>();
    auto player = generals->getTeamGeneralById(1001);
    ASSERT_TRUE(player && gearOf(*player).getEquipByType(1));
    EXPECT_EQ(gearOf(*player).getEquipByType(1)->number, 601);
    EXPECT_EQ(gearOf(*player).getEquipByType(1)->containerType, 2);

    // A move of the steel from grid 1 to grid 5.
    ItemMoveRequest move;
    move.sourceContainerType = 1, move.sourcePos = 1, move.destContainerType = 1, move.destPos = 5;
    facade.send(PacketConst::ITEM_MOVE_S, move);
    ASSERT_TRUE(wait([&] { return bag->findItemByIndex(5) != nullptr; }));
    EXPECT_EQ(received(306), (std::vector<std::string>{"010100010500"}));
    EXPECT_EQ(grids(*bag, 6), (std::vector<std::string>{"501:5", "-", "503:1", "504:3", "505:2", "502:20"}));

    // A use of one medkit: its effect plays on the effect layer, one is gone.
    facade.send(PacketConst::ITEM_USE_S, ItemUseRequest{0, 1});
    auto layers = rt::find<MainMediator>();
    ASSERT_TRUE(layers);
    std::shared_ptr<rt::DisplayObject> effect;
    ASSERT_TRUE(wait([&] {
        auto& layer = layers->effectContainer;
        effect = layer ? layer->getChildByName("itemEffect_1") : nullptr;
        return effect && bag->getItemCountById(110000001) == 4;
    }));
    EXPECT_EQ(received(310), (std::vector<std::string>{"00000100"}));
    const rt::Point centre = effect->localToGlobal({0, 0});
    EXPECT_NEAR(centre.x, stage->stageWidth() / 2.0, 2);
    EXPECT_NEAR(centre.y, stage->stageHeight() / 2.0, 2);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(effect);
    ASSERT_TRUE(clip);
    wait([&] { return clip->currentFrame() >= 5 || !clip->parent(); }, 5);  // the cross at its fullest
    platform.renderNow();
    EXPECT_TRUE(platform.screen().save(kUseShot));
    ASSERT_TRUE(wait([&] { return !effect->parent(); }, 10)) << "the clip leaves at its last frame";

    // A pack-up: the bag in the server's order.
    facade.send(PacketConst::ITEM_PACKUP_S, 1);
    ASSERT_TRUE(wait([&] { return bag->findItemByIndex(10) == nullptr; }));
    EXPECT_EQ(received(305), (std::vector<std::string>{"01"}));
    EXPECT_EQ(grids(*bag, 8),
              (std::vector<std::string>{"501:4", "503:1", "504:3", "505:2", "502:20", "506:1", "507:1", "-"}));
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
