#pragma once
// The channel wrapper of a desktop road (GameConst::skd while it lives): a
// package's purchase opens the development channel's payment screen for its
// price, paid by the demo's commander. A placed payment is reported to the
// account service the road's servers run (BootFixture::startServers).
#include "GameLogic/GameConst/GameConst.h"
#include "VO/recharge/RechargePackageVO.h"
#include "sdk/ChannelSdk.h"
#include "sdk/DevChannelSdk.h"
#include "sdk/SdkBase.h"

namespace testsupport {

class DevPayWrapper : public SdkBase {
public:
    explicit DevPayWrapper(rt::DisplayObjectContainer* host) : dev(host) { GameConst::skd = this; }
    ~DevPayWrapper() override {
        if (GameConst::skd == this) GameConst::skd = nullptr;
    }
    void paymoney(const RechargePackageVO& package) override {
        ChannelSdk::PayArgs args;
        args.amount = package.RMB;
        args.roleId = "1001";
        args.roleName = "铁壁指挥官";
        dev.pay(args);
    }
    DevChannelSdk dev;
};

}  // namespace testsupport
