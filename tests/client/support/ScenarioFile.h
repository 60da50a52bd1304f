#pragma once
// A scenario of tools/testserver/scenarios as the test server reads it:
// its includes made part of it (testserver::readScenarioFile). A file that
// cannot be read fails the test that asked, which then gets an empty
// scenario.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "testserver/Scenario.h"

namespace testsupport {

inline nlohmann::json scenarioFile(const std::string& name) {
    std::string error;
    auto doc =
        testserver::readScenarioFile(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/" + name, error);
    if (!doc) {
        ADD_FAILURE() << "scenario " << name << ": " << error;
        return nlohmann::json::object();
    }
    return *doc;
}

}  // namespace testsupport
