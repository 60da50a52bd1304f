/*
 * Passes a chosen recharge package to the channel's payment wrapper. The wrapper pointer is tested
 * on each run, so a build without one logs the package id and returns.
 */
#include "GameMvc/Command/Recharge/OpenSkdRechargeUICmd.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "sdk/SdkBase.h"

void OpenSkdRechargeUICmd::run(const RechargePackageVO& package) {
    if (!GameConst::skd) {
        rt::trace("OpenSkdRechargeUICmd: no channel SDK wrapper; the payment screen for package", package.id,
                  "is not opened");
        return;
    }
    GameConst::skd->paymoney(package);
}

GAME_COMMAND(OpenSkdRechargeUICmd)
