#pragma once
// The readable name of a C++ type ("std::shared_ptr<RecvPacket>"), for
// diagnostic lines that name what a value is.
#include <string>
#include <typeinfo>

namespace rt {

std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace rt
