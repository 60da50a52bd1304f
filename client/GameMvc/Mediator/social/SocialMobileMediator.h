#pragma once
// The friend picker ("SocialMobileMediator"): the skin "socialSkin" of
// "chatMobileSwf", placed by ShowSocialCmd into a container (the mail
// write form) outside the board framework, and moved there again at every
// placing. Skin children: "tab0", "tab1", "tab2" (two-frame clips with a
// "label": client texts 208 friends, 209 blacklist, 210 recent contacts,
// bold; frame 2 the chosen tab), "socialListView" (holds the list: 6 rows
// of SocialMobileListCell, 237 px wide, in 255 x 215) and "searchBtn"
// (client text 219; opens the add-friend dialog).
//
// Tab i shows the list of type i of SocialProxy, which the rows follow as
// it changes. Only the chosen tab is unfolded: the tabs stand from y 0, 5 px
// apart, the list right under the chosen one and the tabs below it moved
// down by the list's height. Choosing another tab scrolls its list to the
// top and selects the first row; the chosen tab again does nothing. Tab 0
// is chosen when the picker is built. A tap on an entry selects it and
// sends "SOCIAL_ITEM_SELECTED" with it; the picker stays as it is.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/social/SocialListBinding.h"
#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

class VList;
namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

class SocialMobileMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "SocialMobileMediator";
    static constexpr const char* LIBRARY = "chatMobileSwf";
    static constexpr const char* SKIN = "socialSkin";
    static constexpr std::array<uint32_t, 3> TEXT_TABS = {208, 209, 210};
    static constexpr uint32_t TEXT_SEARCH = 219;
    static constexpr double LIST_WIDTH = 237, AREA_WIDTH = 255, AREA_HEIGHT = 215, TAB_GAP = 5;
    static constexpr int LIST_ROWS = 6;
    static constexpr int32_t PICKER = 2;

    explicit SocialMobileMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SocialMobileMediator() override;

    // Where ShowSocialCmd places the picker.
    std::weak_ptr<rt::DisplayObjectContainer> parent;
    double x = 0;
    double y = 0;
    int32_t ContentType = PICKER;

    bool hasComponent() const { return hasComponent_; }
    // Builds the picker from its skin (once; the library must be loaded).
    // False when the skin is missing.
    bool build();
    // Puts the view into `parent` at (x, y), out of any earlier container.
    void updateUI();

    int selectedTab() const { return tab_; }
    // Chooses a tab as a tap on it does.
    void selectTab(int index);
    VList* list() const { return list_.get(); }
    const std::shared_ptr<rt::MovieClip>& tab(int index) const { return tabs_.at(size_t(index)); }
    const std::shared_ptr<rt::DisplayObjectContainer>& listView() const { return listView_; }

private:
    void layout();

    bool hasComponent_ = false;
    int tab_ = -1;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::array<std::shared_ptr<rt::MovieClip>, 3> tabs_;
    std::shared_ptr<rt::DisplayObjectContainer> listView_;
    std::unique_ptr<VList> list_;
    std::unique_ptr<SocialListBinding> binding_;
    rt::ListenerScope listeners_;
};
