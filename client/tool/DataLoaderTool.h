#pragma once

// The loader list's compression flag, set once at start-up from the
// "isCompress" attribute of the list's first group. The configuration readers
// do not consult it: configuration files are always read as plain UTF-8.
class DataLoaderTool {
public:
    static inline bool isCompress = false;
};
