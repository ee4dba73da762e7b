#pragma once
// Readable C++ type names for log lines ("ProgresBar", "engine::Camera").

#include <string>
#include <typeinfo>

namespace engine::di {

std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace engine::di
