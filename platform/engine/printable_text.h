#pragma once
// Outside text (file names, message titles, song tags) as one line a terminal shows as it is:
// control characters and bytes that are not UTF-8 become escapes, so a name can neither forge a
// log line nor send the terminal an escape sequence.

#include <string>
#include <string_view>

namespace engine {

// "\n" -> "\\n", "\t" -> "\\t", ESC -> "\\x1b", a stray byte 0xff -> "\\xff", U+0085 ->
// "\\u0085"; valid UTF-8 (other than the C1 controls) and backslashes pass unchanged.
std::string PrintableText(std::string_view text);

}  // namespace engine
