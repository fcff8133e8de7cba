#pragma once
// The gallery as a whole program over any host: start the toolkit, show the window, end.

#include <functional>
#include <string>

#include "gallery.h"
#include "host/host.h"

namespace px {

// Runs the gallery until its window closes. `before_run` (when set) is called with the built
// gallery just before the window is shown, so a headless run can queue its script. Returns the
// exit status: 0, or 1 after printing why the toolkit could not start.
int RunGallery(Host& host, const std::function<void(Gallery&)>& before_run = {});

}  // namespace px
