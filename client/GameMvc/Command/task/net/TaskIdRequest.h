#pragma once
// The task requests whose body is the task id alone, written as an int:
// accept (op 4353), hand in (op 4354) and finish now (op 4359).
#include <cstdint>

#include "GameMvc/Command/RequestCommand.h"

template <const auto& Name>
class TaskIdRequest : public RequestCommand<Name> {
protected:
    void run(const int32_t& taskId) override {
        this->request([&](SendPacket& p) { p.writeInt(taskId); });
    }
};
