#pragma once

#include <string>

// The lock reasons of items held by a workshop, from client text 3525
// (taken raw) split at ",".
class LockTips {
public:
    static inline std::string REFINE;
    static inline std::string FORGOING;
    static inline std::string OSTREVIN;
    static inline std::string RECYCLE;
    static inline std::string STONESETTING;

    static void init();
};
