/*
 * Collects what the choice between software and accelerated drawing needs from a window that
 * already exists. Mesa's environment is read first, then SDL tells the window system, and X11 is
 * also asked for its extensions. The DRM devices are probed last, only under X11 or Wayland. An
 * early return hands back the facts found so far.
 */
#include "host/sdl_graphics_facts.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace px {
namespace {

bool OpenableDrmDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    // A match at position 0 is a prefix test: renderD128 and card0 pass, by-path does not.
    if (name.rfind("renderD", 0) != 0 && name.rfind("card", 0) != 0) continue;
    if (access(entry.path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

#if defined(SDL_VIDEO_DRIVER_X11) && defined(PX_HAVE_X11)
bool HasExtension(Display* display, const char* name) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  return XQueryExtension(display, name, &opcode, &event, &error) != 0;
}
#endif

}  // namespace

GraphicsFacts GraphicsFactsOf(SDL_Window* window) {
  GraphicsFacts facts;
  facts.mesa_software =
      MesaForcedToSoftware(std::getenv("LIBGL_ALWAYS_SOFTWARE"), std::getenv("GALLIUM_DRIVER"));
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return facts;
  switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(PX_HAVE_X11)
    case SDL_SYSWM_X11:
      facts.display = GraphicsFacts::Display::kX11;
      facts.x_direct_rendering = HasExtension(info.info.x11.display, "DRI3") ||
                                 HasExtension(info.info.x11.display, "DRI2");
      facts.nvidia_glx = HasExtension(info.info.x11.display, "NV-GLX");
      break;
#endif
    case SDL_SYSWM_WAYLAND:
      facts.display = GraphicsFacts::Display::kWayland;
      break;
    default:
      // Other systems, such as KMSDRM, leave with only the Mesa fact set.
      return facts;
  }
  facts.drm_device = OpenableDrmDevice();
  return facts;
}

}  // namespace px
