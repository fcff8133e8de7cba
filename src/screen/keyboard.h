#pragma once
// The keyboard reader: one key from the DOS keyboard buffer as a KeyCode, never waiting.

#include "host/host.h"
#include "screen/key_codes.h"

namespace px {

class Keyboard {
 public:
  explicit Keyboard(Host& host) : m_host(host) {}
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // NoKey when no key is waiting; otherwise removes one key and returns its code.
  KeyCode PollKey();

 private:
  Host& m_host;
};

}  // namespace px
