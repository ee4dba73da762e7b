/*
 * Takes the generic category's message for the errno value and lowers its first letter, leaving an
 * empty message alone.
 */
#include "platform/engine/system_error_text.h"

#include <cctype>
#include <system_error>

namespace engine {

std::string SystemErrorText(int error) {
    std::string text = std::generic_category().message(error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace engine
