#pragma once
// The operating system's reason for an errno value, worded to follow a colon in a message:
// "permission denied", "too many open files".

#include <string>

namespace engine {

std::string SystemErrorText(int error);

}  // namespace engine
