#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto Destroy>
struct CallOnDelete {
  void operator()(auto* object) const { Destroy(object); }
};

// Owns what a C library made, and gives it back through the library's own function.
template <typename Object, auto Destroy>
using Owned = std::unique_ptr<Object, CallOnDelete<Destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The game cannot run. The message is for the player.
struct StartError : std::runtime_error {
  using runtime_error::runtime_error;
};

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw StartError(what + ": " + SDL_GetError());
}

}  // namespace desktop
