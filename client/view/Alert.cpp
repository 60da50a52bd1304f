#include "view/Alert.h"

#include <algorithm>

bool Alert::checkPoint(const AlertOptions::TodayKey& key) {
    return std::find(notPointArr.begin(), notPointArr.end(), key) != notPointArr.end();
}
