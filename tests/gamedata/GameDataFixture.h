#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tool/XmlConvertTool.h"

// Points the resource root at a folder of test tables and drops every cache
// before and after each test, so that readers start from their first use.
class FixtureRoot : public ::testing::Test {
protected:
    void SetUp() override { XmlConvertTool::setResourceRoot(fixtureRoot()); }
    void TearDown() override { XmlConvertTool::setResourceRoot(shippedRoot()); }

    static std::string fixtureRoot() { return std::string(GAME_SOURCE_DIR) + "/tests/gamedata/fixtures/"; }
    static std::string shippedRoot() { return std::string(GAME_SOURCE_DIR) + "/res/"; }
};

class ShippedRoot : public ::testing::Test {
protected:
    void SetUp() override { XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/"); }
};
