#pragma once
// The mount skin of a mounted figure: the mount's sprite sheet
// "mount/" + n + "/" + "ms_" + n and, drawn over it and showing the mount
// sheet's frame at every moment, the rider's sheet "mount/" + n + "/" +
// "ms" + n + "_" + skin id (n: the mount id), both under the sheet root.
// While the mount sheet loads, the base picture stands centred with its
// bottom edge 20 px below the origin. A rider sheet that does not exist
// leaves the mount alone.
//
// playLabel remembers the request and, once the mount sheet is there and
// while the skin is not paused, plays it: a label with a lead-in ("ready" +
// label, then "ready" + label + "1" when the sheet has it) plays the
// lead-in once before the label; a request for the label already under way
// changes only the frame rate. When the sheet arrives, the last request of
// a label without end is played directly, without lead-in.
//
// Mounts whose id ends in 3 to 9 carry no rider. The take-off of the two
// strongest mounts has effects, decided at every label start of the mount
// clip: a mount 9 (ROBORT) stops the screen shake at each label start and
// starts it again at "readyrun" (the game's root jitters, ShakeEffect);
// mounts 8 (AIRPLANE) and 9 send "SENCE_ROLE_MOVE_EFFECT" with the owning
// figure at "readyrun1" (the scene blackens weaker mounts nearby). The
// shake is one for the whole screen: pausing a mount 9 and removing any
// mount view stop it, whoever started it.
#include <memory>
#include <string>

#include "view/comm/LoaderSprite.h"
#include "view/newScene/LabelQueue.h"

class Role;

class MountRole : public LoaderSprite1 {
public:
    static constexpr const char* FRAME_LABEL_ready = "ready";
    static constexpr const char* AIRPLANE = "ms_8";
    static constexpr const char* ROBORT = "ms_9";

    static std::shared_ptr<MountRole> create(const std::string& mountName, const std::string& riderName,
                                             std::string baseUrl = "commBase1");
    explicit MountRole(std::string baseUrl = "commBase1");
    ~MountRole() override;

    // The owning figure.
    std::weak_ptr<Role> role;

    // Both names: "ms_" + n and "ms" + n + "_" + skin id.
    void setUrl(const std::string& mountName, const std::string& riderName);
    static std::string mountAddress(const std::string& mountName);
    static std::string riderAddress(const std::string& mountName, const std::string& riderName);

    void playLabel(double frameRate, const std::string& label, int repeat = -1);
    void queuePlay(const std::string& label, int repeat = -1, double frameRate = 0);

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    void pausedAnimation(bool paused) override { setPaused(paused); }
    void removeSelf();

    const std::shared_ptr<rt::BitmapClip>& mountClip() const { return mount_; }
    const std::shared_ptr<rt::BitmapClip>& riderClip() const { return rider_; }
    // The label last asked for and started (a lead-in counts as its label).
    const std::string& requestedLabel() const { return started_; }
    // Whether the mount of that sheet address carries a rider: not when the
    // address ends in a digit above 2.
    static bool hasRider(const std::string& mountAddress);

protected:
    void baseInit() override;
    void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) override;

private:
    void loadRider();
    void dropRider();
    void start(const std::string& label, int repeat, bool leadIn);
    void labelStarted(const std::string& label);
    bool isMount(const char* name) const { return url().find(name) != std::string::npos; }

    std::string mountName_, riderUrl_;
    std::shared_ptr<rt::BitmapClip> mount_, rider_, riderLoading_;
    LabelQueue queue_;
    rt::ListenerId startListener_ = 0;
    double frameRate_ = 3;
    std::string label_;
    int repeat_ = -1;
    std::string started_;
    bool paused_ = false, destroyed_ = false;
};
