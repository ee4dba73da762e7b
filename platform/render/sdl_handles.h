/*
 * Ties SDL and SDL_ttf handles and library start-up to object lifetimes, so fonts must be released
 * before their TtfLibrary goes.
 */
#pragma once
// Owners of SDL and SDL_ttf handles.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine::render {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TtfFontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
using TtfFontPtr = std::unique_ptr<TTF_Font, TtfFontDeleter>;

// SDL_InitSubSystem / SDL_QuitSubSystem for the lifetime of the object.
class SdlSubsystem {
  public:
    explicit SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}
    ~SdlSubsystem() {
        // Only a successful start is undone: SDL counts starts per subsystem, and an unmatched
        // quit could shut it down for another user.
        if (ok_) SDL_QuitSubSystem(flags_);
    }
    // A copy would quit a second time for one start.
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    bool ok() const { return ok_; }

  private:
    Uint32 flags_;
    bool ok_;
};

// TTF_Init / TTF_Quit.
class TtfLibrary {
  public:
    TtfLibrary() : ok_(TTF_Init() == 0) {}
    ~TtfLibrary() {
        // TTF_Init() is counted too, so a failed one must not be paired with a quit.
        if (ok_) TTF_Quit();
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

}  // namespace engine::render
