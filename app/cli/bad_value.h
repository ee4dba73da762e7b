#pragma once
// How every bad value on the command line is reported, after the command's name:
// `--fps "nan": expected a number from 1 to 1000`: the option, the value given and what would
// be accepted.

#include <string>
#include <string_view>

namespace cli {

inline std::string BadValue(std::string_view option, std::string_view value,
                            std::string_view expected) {
    return std::string(option) + " \"" + std::string(value) + "\": " + std::string(expected);
}

}  // namespace cli
