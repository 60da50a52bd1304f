#pragma once
// The mount board ("MountManagerMediator", GameConst::MOUNT_CONST, skin
// "mountSkin" of "mountsSwf"): a framed board with four tabs, client text
// 7301 as title and the tab titles of client text 7302 cut at ",":
//   0 "mountInfoSkin"    MountInfoMediator       open index 10, help 20009
//   1 "mountupgradeSkin" MountupgradeMediator    open index 11, help 20010
//   2 "transfromSkin"    MountTransfromMediator  open index 39, help 20011
//   3 "clipSkin"         MountChipMediator       open index 41, help 20012
// The tab mediators are registered when the board is first built; each tab
// is built on its first choice. Tab buttons of features not open are hidden
// before the first showing (the feature unlocks handle them afterwards); an
// opener can still select a hidden tab by index.
//
// Openers send "SHOW_UI" with "MOUNT_TABBAR_SELECTEDINDEX" and a tab index
// as follow-up: with a mount record the tab bar selects it, before one the
// index is kept in tempIndex ("MOUNT_INFO_CHANGE", which nothing sends,
// would select it). Closing hides every built tab (which stops the automatic
// modes) and sends "CHIP_LOCK_CANCEL".
#include <array>

#include "GameMvc/Mediator/ComponenetManagerMediator.h"

class MountManagerMediator : public ComponenetManagerMediator {
public:
    static constexpr const char* NAME = "MountManagerMediator";
    static constexpr uint32_t TITLE = 7301, TAB_TITLES = 7302;
    static constexpr std::array<const char*, 4> PAGES{"mountInfoSkin", "mountupgradeSkin", "transfromSkin", "clipSkin"};
    static constexpr std::array<int, 4> HELP{20009, 20010, 20011, 20012};
    static constexpr std::array<uint32_t, 4> OPEN_INDEX{10, 11, 39, 41};

    explicit MountManagerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    int32_t tempIndex = -1;
    int viewheight = 0;

    // Selects the tab when a mount record exists, else keeps the index.
    void selectTab(int32_t index);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void showMediator(int index) override;
    void unInit() override;

private:
    bool built_ = false;
};
