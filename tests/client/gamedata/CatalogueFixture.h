#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "TraceCapture.h"

// The catalogue tests read the tables of fixtures/catalogues/config (with
// small item, equipment and general tables of their own), record the miss
// notices and the diagnostic lines, and drop every cache around each test.
class CatalogueRoot : public ::testing::Test {
protected:
    void SetUp() override {
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/catalogues/");
    }
    void TearDown() override { XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/"); }

    MissNotices notices;
    testsupport::TraceCapture trace;
};
