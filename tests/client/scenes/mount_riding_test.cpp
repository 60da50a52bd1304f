// Riding shown on the commander: the riding reply (op 509) writes the
// player record's mount and the own figure of the active scene dresses
// again, in the city and in a field; without an active scene only the
// record changes.
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Command/mount/Net/MountCommands.h"
#include "GameMvc/Command/mount/SelfMountUpdataCmd.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "ScenesFixture.h"
#include "VO/GeneralGear.h"
#include "view/newScene/MountRole.h"
#include "view/newScene/Role.h"

namespace scenestest {
namespace {

class MountRiding : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
        rt::Facade::getInstance().registerProxy(std::make_shared<MountProxy>());
        bind<R_MountOnOffCmd>(PacketConst::MOUNT_ON_OFF_R);
        bind<SelfMountUpdataCmd>(EventConst::SELF_MOUNT_DATA_UPDATA);
    }
    void ride(bool riding, int32_t mount) {
        reply(PacketConst::MOUNT_ON_OFF, PacketBytes().boolean(riding).i32(mount));
    }
    static bool mounted(const Role& figure) { return figure.mountSkin() && figure.mountSkin()->visible(); }
    // Riding on mount 2 dresses the figure in its sheets; dismounting, with
    // any id, takes them off.
    void checkRiding(const Role& figure) {
        EXPECT_FALSE(mounted(figure));
        ride(true, 2);
        EXPECT_EQ(gearOf(*generals->selfGeneral()).mountId, 2);
        EXPECT_TRUE(mounted(figure));
        ride(false, 2);
        EXPECT_EQ(gearOf(*generals->selfGeneral()).mountId, 0) << "dismounted whatever id the reply carries";
        EXPECT_FALSE(mounted(figure));
    }
};

TEST_F(MountRiding, TheCitysCommanderFollowsTheRidingReply) {
    enterCity();
    ASSERT_TRUE(city->myRole);
    checkRiding(*city->myRole);
}

TEST_F(MountRiding, TheFieldsCommanderFollowsTheRidingReply) {
    enterField();
    ASSERT_TRUE(field->myRole);
    checkRiding(*field->myRole);
}

TEST_F(MountRiding, WithoutAnActiveSceneOnlyTheRecordChanges) {
    ride(true, 3);
    EXPECT_EQ(gearOf(*generals->selfGeneral()).mountId, 3);
    EXPECT_FALSE(scenes::active());
}

}  // namespace
}  // namespace scenestest
