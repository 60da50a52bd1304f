#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "rt/core/Trace.h"

// The catalogue tests read the tables of fixtures/catalogues/config (with
// small item, equipment and general tables of their own), record the miss
// notices and the diagnostic lines, and drop every cache around each test.
class CatalogueRoot : public ::testing::Test {
protected:
    void SetUp() override {
        traces().clear();
        rt::setTraceSink([](const std::string& line) { traces().push_back(line); });
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/catalogues/");
    }
    void TearDown() override {
        rt::setTraceSink(nullptr);
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    }
    static std::vector<std::string>& traces() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Whether some diagnostic line contains the text.
    static bool traced(const std::string& text) {
        for (const auto& line : traces())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    MissNotices notices;
};
