#pragma once
// How a scroll bar decides to show itself. The bar of this kit never shows
// (see VScrollBar); the policy is stored and can be read.
struct ScrollPolicy {
    static constexpr const char* ON = "on";
    static constexpr const char* AUTO = "auto";
    static constexpr const char* OFF = "off";
};
