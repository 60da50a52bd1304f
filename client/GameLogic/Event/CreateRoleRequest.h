#pragma once
// "CREATE_ROLE_S": the name typed or drawn on the role-creation screen and
// the general template of the chosen vocation and look, as the vocation
// table writes it (S_CreateRoleCmd reads it as an unsigned number).
#include <string>

struct CreateRoleRequest {
    std::string name;
    std::string generalID;
    bool operator==(const CreateRoleRequest&) const = default;
};
