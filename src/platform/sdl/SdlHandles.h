#pragma once
// Owning handles for SDL objects. Internal to the SDL backend: SDL types stay in this folder.

#include <SDL.h>

#include <memory>
#include <string>

namespace morvane::sdl {

struct TWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct TRendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TTextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

using TWindowPtr = std::unique_ptr<SDL_Window, TWindowDeleter>;
using TRendererPtr = std::unique_ptr<SDL_Renderer, TRendererDeleter>;
using TTexturePtr = std::unique_ptr<SDL_Texture, TTextureDeleter>;

// SDL's last error as a std::string (never null).
inline std::string LastError() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string("unknown SDL error");
}

}  // namespace morvane::sdl
