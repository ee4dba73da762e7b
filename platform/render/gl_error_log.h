#pragma once
// GL errors after each render pass, in builds with assertions: the first error of each kind is
// logged with the pass it followed, later ones of that kind are only counted, so a broken pass
// shows in the log without flooding it. Release builds skip the checks (glGetError can stall).

#include <cstdint>
#include <map>
#include <string>

namespace engine::render {

class GlErrorLog {
  public:
    using ErrorSource = std::uint32_t (*)();  // glGetError, or a stand-in

    // Reads every pending error from `next` and logs the new kinds, naming `pass`.
    void Check(const char* pass, ErrorSource next);
    // The same, from the current GL context; nothing in release builds.
    void Check(const char* pass);

    // Errors seen so far, by their code.
    const std::map<std::uint32_t, std::uint64_t>& counts() const { return counts_; }

  private:
    std::map<std::uint32_t, std::uint64_t> counts_;
};

// "GL_INVALID_ENUM", or the code in hex for one without a name here.
std::string GlErrorName(std::uint32_t code);

}  // namespace engine::render
