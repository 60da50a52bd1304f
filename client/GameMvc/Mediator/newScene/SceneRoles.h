#pragma once
// The figures of the scene that is showing, as the replies that act on a
// general's figure ask for them (the level-up, the gains, the general
// updates). The city ("CityMediator"), the field ("FieldMediator") and the
// dungeon room ("FbSceneMediator") implement it; activeRole finds them by
// their registered names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Role;

class SceneRoles {
public:
    virtual ~SceneRoles() = default;
    // True while this scene is the active one.
    virtual bool inScene() const = 0;
    // The figure of the general with that id in this scene, or null.
    virtual std::shared_ptr<Role> getRoleById(int32_t generalId) const = 0;
    // The figure whose record has that player key (GeneralVO::index in the
    // city and on fields, index2 in rooms), or null.
    virtual std::shared_ptr<Role> getRoleByIndex(const std::string& key) const = 0;

    // The figure of the general in the active scene: the city is asked when
    // it is active, otherwise the field when it is active, otherwise the
    // room when it is active. Null when no scene is active or the scene
    // asked has no such figure (the next one is not asked).
    static std::shared_ptr<Role> activeRole(int32_t generalId);
    // The same by player key.
    static std::shared_ptr<Role> activeRoleByIndex(const std::string& key);

    // The take-off of a mount blackens the players around it: every figure
    // of `players` other than `moving` whose mount id is lower and whose
    // position lies strictly inside the box from x - 237 to x + 237 and y -
    // 89 to y + 89 of the take-off (bounds cut to whole numbers) shows its
    // black sheet (Role::setBlack). Answers whether `own` was among them.
    static bool blackenAround(const Role& moving, const std::vector<std::shared_ptr<Role>>& players, const Role* own);
};

// A plain figure list: the figures handed to it, looked up by their
// general's id or their room key (the dungeon room's small form, and tests).
class SceneRoleList : public SceneRoles {
public:
    bool inScene() const override { return inScene_; }
    std::shared_ptr<Role> getRoleById(int32_t generalId) const override;
    // By GeneralVO::index2, the key of rooms.
    std::shared_ptr<Role> getRoleByIndex(const std::string& key) const override;

    void setInScene(bool v) { inScene_ = v; }
    void addRole(std::shared_ptr<Role> role) { roles_.push_back(std::move(role)); }
    const std::vector<std::shared_ptr<Role>>& roles() const { return roles_; }

private:
    bool inScene_ = false;
    std::vector<std::shared_ptr<Role>> roles_;
};
