#pragma once
// Appending JSON texts and numbers to a line by hand: an analytics event is built on the main
// thread, where a general JSON document costs several times more.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::sdk {

// `text` as a quoted JSON string; bytes that are not valid UTF-8 become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, std::int64_t value);
// The shortest text that reads back as `value`; NaN and infinities, which JSON lacks, as null.
void AppendJsonNumber(std::string& out, double value);

}  // namespace engine::sdk
