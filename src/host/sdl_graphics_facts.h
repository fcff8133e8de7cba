#pragma once
// The facts the renderer choice rests on, read from SDL's display connection, the DRM devices and
// Mesa's environment. Loads no OpenGL library: asking OpenGL itself would cost what the choice
// is there to save.

#include "host/renderer_choice.h"

struct SDL_Window;

namespace px {

GraphicsFacts GraphicsFactsOf(SDL_Window* window);

}  // namespace px
