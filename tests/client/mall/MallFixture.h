#pragma once
// The mall catalogue over the shipped tables: a facade with the mall and
// military-rank proxies, the mall replies as the registry binds them, a
// connected memory socket to feed server frames and a recorder of the
// list requests sent to the board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/Command/Mall/Net/R_MallLimitedInfoCmd.h"
#include "GameMvc/Command/Mall/Net/R_MallSetPriceCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"
#include "tool/XmlConvertTool.h"

namespace malltest {

inline const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

class MallFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        XmlConvertTool::setResourceRoot(kRes);
        auto& f = rt::Facade::getInstance();
        mall = std::make_shared<MallProxy>();
        f.registerProxy(mall);
        ranks = std::make_shared<MilitaryRankProxy>();
        f.registerProxy(ranks);
        f.registerCommand<R_MallLimitedInfoCmd>(PacketConst::MALL_LIMITED_INFO_R);
        f.registerCommand<R_MallSetPriceCmd>(PacketConst::MALL_SET_PRICE_R);
        log = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{"MALL_ITEM_LIST_SHOW"});
        f.registerMediator(log);
        socket = testsupport::connectedSocket();
    }
    void TearDown() override { testsupport::resetClient(); }

    // The list requests sent so far: "tab i" for a tab index, "type t" for
    // a mall type.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (const auto* n : log->named(EventConst::MALL_ITEM_LIST_SHOW)) {
            const auto* body = n->body(EventConst::MALL_ITEM_LIST_SHOW);
            if (!body) continue;
            if (const auto* tab = std::get_if<int32_t>(body)) out.push_back("tab " + std::to_string(*tab));
            else out.push_back("type " + std::to_string(std::get<MallTypeList>(*body).type));
        }
        return out;
    }

    std::shared_ptr<MallProxy> mall;
    std::shared_ptr<MilitaryRankProxy> ranks;
    std::shared_ptr<testsupport::NoteRecorder> log;
    std::shared_ptr<rt::MemorySocket> socket;
    testsupport::TraceCapture trace;
};

}  // namespace malltest
