/*
 * Decides from plain strings and flags, reading no environment itself. A parsed setting of
 * kSoftware or kAccelerated settles the order at once; only kAuto consults the display facts.
 */
#include "host/renderer_choice.h"

#include <strings.h>

#include <initializer_list>

namespace px {
namespace {

// A null text, such as an unset variable, matches no name; the test must precede strcasecmp, which
// cannot take null. Case is ignored.
bool Named(const char* text, const char* name) {
  return text != nullptr && strcasecmp(text, name) == 0;
}

}  // namespace

RendererSetting ParseRendererSetting(const char* text) {
  if (Named(text, "software")) return RendererSetting::kSoftware;
  if (Named(text, "accelerated")) return RendererSetting::kAccelerated;
  return RendererSetting::kAuto;
}

bool MesaForcedToSoftware(const char* libgl_always_software, const char* gallium_driver) {
  for (const char* yes : {"1", "true", "y", "yes"}) {
    if (Named(libgl_always_software, yes)) return true;
  }
  return Named(gallium_driver, "llvmpipe") || Named(gallium_driver, "softpipe");
}

bool OnlySoftwareOpenGl(const GraphicsFacts& facts) {
  switch (facts.display) {
    case GraphicsFacts::Display::kX11:
      // Must come before the Mesa tests: with nvidia_glx set and drm_device false, the next line
      // alone would return true.
      if (facts.nvidia_glx) return false;
      return facts.mesa_software || !facts.x_direct_rendering || !facts.drm_device;
    case GraphicsFacts::Display::kWayland:
      return facts.mesa_software || !facts.drm_device;
    case GraphicsFacts::Display::kOther:
      return false;
  }
  // Reached only by a value outside the enumerators.
  return false;
}

bool SoftwareRendererFirst(RendererSetting setting, const GraphicsFacts& facts) {
  switch (setting) {
    case RendererSetting::kSoftware:
      return true;
    case RendererSetting::kAccelerated:
      return false;
    case RendererSetting::kAuto:
      return OnlySoftwareOpenGl(facts);
  }
  return false;
}

}  // namespace px
