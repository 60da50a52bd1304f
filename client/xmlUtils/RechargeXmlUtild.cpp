/*
 * Reads the package list once into ConfigCache state and turns it into plain records on request.
 * xml() owns the single read; getPackages() goes through it and builds a new vector each time,
 * passing over bad elements instead of failing.
 */
#include "xmlUtils/RechargeXmlUtild.h"

#include <nlohmann/json.hpp>

#include "tool/NumberText.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
struct RechargeState {
    bool loaded = false;
    nlohmann::json packages;
};

// Accepts a JSON number or a numeric text, so 6 and "6" both give 6; a bool, null or nested value
// gives 0.
int32_t whole(const nlohmann::json& package, const char* key) {
    const auto found = package.find(key);
    if (found == package.end()) return 0;
    if (found->is_number()) return NumberText::wrapInt(found->get<double>());
    if (found->is_string()) return NumberText::toInt(found->get_ref<const std::string&>());
    return 0;
}
}  // namespace

const nlohmann::json& RechargeXmlUtild::xml() {
    RechargeState& s = ConfigCache::state<RechargeState>();
    if (!s.loaded) {
        // Set before the read, so a file that failed is not read again on the next call.
        s.loaded = true;
        s.packages = XmlConvertTool::getContent("config/recharge.css");
    }
    return s.packages;
}

std::vector<RechargePackageVO> RechargeXmlUtild::getPackages() {
    std::vector<RechargePackageVO> packages;
    const nlohmann::json& list = xml();
    if (!list.is_array()) {
        // Only JSON that did decode, such as an object, is reported here.
        if (!list.is_discarded()) ConfigNotice::trace("config/recharge.css is not a JSON array");
        return packages;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& package = list[i];
        if (!package.is_object()) {
            ConfigNotice::trace("config/recharge.css: element " + std::to_string(i) + " is not a package");
            continue;
        }
        RechargePackageVO& vo = packages.emplace_back();
        vo.id = whole(package, "id");
        vo.RMB = whole(package, "RMB");
        vo.present = whole(package, "present");
        vo.goldCount = whole(package, "goldCount");
    }
    return packages;
}
