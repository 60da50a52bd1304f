#include "view/comm/CommonSkins.h"

#include "rt/core/Trace.h"

namespace {

constexpr const char* kLibrary = R"SKIN(<?xml version="1.0" encoding="utf-8"?>
<skins name="common" version="1">
  <!-- The default reward skin: the icon shows kind n on frame n (army
       votes, gift vouchers, gold, exploit, capacity, talent, item, general,
       honour, experience), then the count and the name. -->
  <sprite class="RewardBaseSkin">
    <clip name="icon" autoPlay="false">
      <frame><shape><circle x="16" y="16" radius="15" fill="#3c8a3c" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">票</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#b0487a" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">券</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#c8981e" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">金</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#b83a2a" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">勋</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#2c8c9c" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">容</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#7a44b0" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">天</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#6a5a40" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">物</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#2f5fb0" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">将</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#d06a1c" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">荣</text></frame>
      <frame><shape><circle x="16" y="16" radius="15" fill="#4a8ad8" line="#f0e0b0" lineWidth="2"/></shape>
        <text x="2" y="6" width="28" height="22" size="15" color="#ffffff" bold="true" align="center"
              selectable="false" mouseEnabled="false">经</text></frame>
    </clip>
    <text name="numText" x="36" y="7" width="60" height="20" size="14" color="#ffffff" selectable="false"/>
    <text name="labelText" x="36" y="7" width="120" height="20" size="14" color="#ffffff" selectable="false"/>
  </sprite>
</skins>
)SKIN";

}  // namespace

namespace CommonSkins {

std::shared_ptr<const rt::SkinLibrary> library() {
    static std::shared_ptr<const rt::SkinLibrary> lib = [] {
        std::string error;
        auto parsed = rt::SkinLibrary::parse(kLibrary, "", &error);
        if (!parsed) {
            rt::trace("CommonSkins: the built-in library cannot be read:", error);
            parsed = rt::SkinLibrary::parse("<skins name=\"common\"/>", "");
        }
        return std::shared_ptr<const rt::SkinLibrary>(parsed);
    }();
    return lib;
}

std::shared_ptr<rt::DisplayObject> create(const std::string& className) {
    auto lib = library();
    return lib ? lib->create(className) : nullptr;
}

}  // namespace CommonSkins
