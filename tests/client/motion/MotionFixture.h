#pragma once
// Manual clock, a seeded random source and no motion left over from another
// test.
#include <gtest/gtest.h>

#include "rt/core/Runtime.h"
#include "tool/MotionRunner.h"
#include "tool/MoveTool.h"
#include "tool/ShakeEffect.h"

class MotionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset();
        MotionRunner::reset();
    }
    void TearDown() override { MotionRunner::reset(); }
    static void advance(double ms) { rt::Runtime::get().advance(ms); }
};
