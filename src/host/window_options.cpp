/*
 * Builds the SDL window options from environment variables; a missing or malformed scale gives the
 * fallback, and such an aspect gives false.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "host/sdl_host.h"

namespace px {

int ParseScaleSetting(const char* text, int fallback) {
  if (text == nullptr || *text == '\0') return fallback;
  int value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return fallback;
    value = value * 10 + (*c - '0');
    // Tested after each digit, so a long number is refused before `value` can overflow.
    if (value > kMaxWindowScale) return fallback;
  }
  // "0" passes the loop and is refused here.
  return value >= 1 ? value : fallback;
}

bool ParseAspectSetting(const char* text) {
  // Exactly "1" turns it on; "10" does not.
  return text != nullptr && text[0] == '1' && text[1] == '\0';
}

SdlWindowOptions WindowOptionsFromEnvironment(std::string title) {
  SdlWindowOptions options;
  options.title = std::move(title);
  options.scale = ParseScaleSetting(std::getenv("PIXTOR_SCALE"));
  options.aspect = ParseAspectSetting(std::getenv("PIXTOR_ASPECT"));
  options.renderer = ParseRendererSetting(std::getenv("PIXTOR_RENDERER"));
  return options;
}

}  // namespace px
