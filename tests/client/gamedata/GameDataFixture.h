#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameMvc/GameFacade.h"
#include "rt/mvc/Facade.h"

#include "tool/XmlConvertTool.h"

// Records the bodies of "XML_READ_ERROR_CHAT_ADD" while it lives.
class MissNotices {
public:
    MissNotices() {
        texts().clear();
        rt::Facade::getInstance().registerCommand("XML_READ_ERROR_CHAT_ADD", [] { return std::make_unique<Spy>(); });
    }
    ~MissNotices() { rt::Facade::getInstance().removeCommand("XML_READ_ERROR_CHAT_ADD"); }
    static std::vector<std::string>& texts() {
        static std::vector<std::string> list;
        return list;
    }

private:
    struct Spy : rt::Command {
        void execute(const rt::Notification& note) override {
            const auto* text = note.bodyAs<std::string>();
            texts().push_back(text ? *text : "<no text body>");
        }
    };
};

// Points the resource root at a folder of test tables and drops every cache
// before and after each test, so that readers start from their first use.
class FixtureRoot : public ::testing::Test {
protected:
    // Before the members of a derived fixture register on the facade.
    FixtureRoot() { GameFacade::reset(ClassScope::Program); }
    void SetUp() override { XmlConvertTool::setResourceRoot(fixtureRoot()); }
    void TearDown() override {
        GameFacade::reset(ClassScope::Program);
        XmlConvertTool::setResourceRoot(shippedRoot());
    }

    static std::string fixtureRoot() { return std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/"; }
    static std::string shippedRoot() { return std::string(GAME_SOURCE_DIR) + "/res/"; }
};

class ShippedRoot : public ::testing::Test {
protected:
    ShippedRoot() { GameFacade::reset(ClassScope::Program); }
    void SetUp() override { XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/"); }
};
