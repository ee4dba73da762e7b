/*
 * Drains the pending GL errors after a pass, counts them by code and logs a code only the first
 * time it appears.
 */
#include "platform/render/gl_error_log.h"

#include "platform/engine/log.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace engine::render {

namespace {

// A lost context reports errors forever; the loop reads at most this many per check.
constexpr int kMaxErrorsPerCheck = 32;

}  // namespace

std::string GlErrorName(std::uint32_t code) {
    switch (code) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            break;
    }
    char text[16];
    // A code without a case, such as 0x507, becomes "0x0507"; even eight hex digits fit the
    // buffer.
    std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(code));
    return text;
}

void GlErrorLog::Check(const char* pass, ErrorSource next) {
    for (int i = 0; i < kMaxErrorsPerCheck; ++i) {
        // GL hands out one recorded error per call, so reading goes on until it reports none or
        // the cap is reached.
        const std::uint32_t code = next();
        if (code == GL_NO_ERROR) return;
        // A code not yet in the map is inserted with a count of zero, so the test holds for its
        // first sighting alone.
        if (counts_[code]++ == 0)
            LogError(std::string("render: ") + GlErrorName(code) + " after the " + pass + " pass");
    }
}

void GlErrorLog::Check([[maybe_unused]] const char* pass) {
#ifndef NDEBUG
    Check(pass, [] { return static_cast<std::uint32_t>(glGetError()); });
#endif
}

}  // namespace engine::render
