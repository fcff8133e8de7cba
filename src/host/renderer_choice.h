#pragma once
// Which of SDL's renderers draws the window. Where the only OpenGL is Mesa's software rasterizer
// (a virtual display such as Xvfb, a machine without a GPU), SDL's OpenGL renderer does in
// software what SDL's own software renderer does, but first loads LLVM, starts a pool of threads
// and takes some 90 MB; there the software renderer is chosen. With a real GPU the accelerated
// renderer stays. PIXTOR_RENDERER forces either. No SDL here: the rule is tested without a window.

namespace px {

enum class RendererSetting { kAuto, kSoftware, kAccelerated };

// PIXTOR_RENDERER: "software" or "accelerated"; anything else (or unset) is kAuto.
RendererSetting ParseRendererSetting(const char* text);

// What the desktop tells about its OpenGL, learnt without loading OpenGL.
struct GraphicsFacts {
  enum class Display { kX11, kWayland, kOther };
  Display display = Display::kOther;
  // The X server hands the GPU to its clients (DRI2 or DRI3), or NVIDIA's own GLX is there.
  bool x_direct_rendering = false;
  bool nvidia_glx = false;
  // A DRM device (/dev/dri/renderD*, card*) this process may open: Mesa's hardware drivers need
  // one.
  bool drm_device = false;
  // Mesa is told to rasterize in software (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER).
  bool mesa_software = false;
};

// LIBGL_ALWAYS_SOFTWARE set to a true value as Mesa reads it (1, true, y, yes), or
// GALLIUM_DRIVER naming one of Mesa's software rasterizers (llvmpipe, softpipe).
bool MesaForcedToSoftware(const char* libgl_always_software, const char* gallium_driver);

// True when the only OpenGL the facts leave is a software one. On X11 and Wayland Mesa reaches a
// GPU only through a DRM device, and on X11 only where the server offers DRI2 or DRI3 (NVIDIA's
// driver has its own GLX); other displays are taken to have a GPU.
bool OnlySoftwareOpenGl(const GraphicsFacts& facts);

// Whether the software renderer is tried first (the other one is the fallback).
bool SoftwareRendererFirst(RendererSetting setting, const GraphicsFacts& facts);

}  // namespace px
