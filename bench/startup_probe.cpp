// px_startup_probe [picture]
//
// Pixtor as apps/pixtor builds it (the same rooms, the SDL host, the shipped data files of this
// build), timed from the start of its process to the frames it shows. The probe starts itself a
// second time with the clock reading in its environment, so the time counts the program's own
// loading (the dynamic linker, the display libraries) as a user waits for it. At each of the
// first two frames presented it writes one line to standard error:
//
//   frame N: T ms, R kB resident, H threads, renderer NAME
//
// Frame 1 is the window's first picture, frame 2 the start screen drawn into it. Otherwise the
// program runs as usual until it is ended. bench/startup_probe.sh drives it under Xvfb.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "host/sdl_host.h"
#include "shell/pixtor.h"

namespace {

constexpr const char* kStartVariable = "PX_PROBE_START_NS";

// The clock the host stamps its presents with.
uint64_t SteadyNs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// A field of /proc/self/status ("VmRSS", "Threads"), as the number before its unit.
long StatusField(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, name.size() + 1, name + ":") == 0) {
      return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

// The SDL host, looked at after every call that may present a frame.
class ProbeHost : public px::SdlHost {
 public:
  explicit ProbeHost(uint64_t start_ns)
      : px::SdlHost(px::WindowOptionsFromEnvironment("Pixtor")), m_start_ns(start_ns) {}

  std::string EnterGraphicsMode() override { return Seen(px::SdlHost::EnterGraphicsMode()); }
  px::MouseState ReadMouse() override { return Seen(px::SdlHost::ReadMouse()); }
  px::MouseState PeekMouse() override { return Seen(px::SdlHost::PeekMouse()); }
  int ReadKeyByte() override { return Seen(px::SdlHost::ReadKeyByte()); }
  uint32_t GetTicks() override { return Seen(px::SdlHost::GetTicks()); }
  void WaitTickChange(uint32_t last) override {
    px::SdlHost::WaitTickChange(last);
    Look();
  }
  bool PollConsoleLine() override { return Seen(px::SdlHost::PollConsoleLine()); }
  uint64_t FrameNumber() override { return Seen(px::SdlHost::FrameNumber()); }

 private:
  template <typename T>
  T Seen(T result) {
    Look();
    return result;
  }

  void Look() {
    if (m_reported >= 2) return;
    // A present made inside a wait is seen when the wait returns; its own time is kept.
    const uint64_t presented = PresentCount();
    while (m_reported < presented && m_reported < 2) {
      ++m_reported;
      const double ms = static_cast<double>(LastPresentNs() - m_start_ns) / 1e6;
      std::fprintf(stderr, "frame %llu: %.1f ms, %ld kB resident, %ld threads, renderer %s\n",
                   static_cast<unsigned long long>(m_reported), ms, StatusField("VmRSS"),
                   StatusField("Threads"), RendererName().c_str());
      std::fflush(stderr);
    }
  }

  uint64_t m_start_ns;
  uint64_t m_reported = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const char* start = std::getenv(kStartVariable);
  if (start == nullptr) {
    setenv(kStartVariable, std::to_string(SteadyNs()).c_str(), 1);
    execv("/proc/self/exe", argv);
    std::perror("px_startup_probe: cannot start itself again");
    return 1;
  }
  const uint64_t start_ns = std::strtoull(start, nullptr, 10);
  unsetenv(kStartVariable);

  ProbeHost host(start_ns);
  px::PixtorOptions options;
  options.editing = px::EditingModules();
  options.data_directories = std::vector<std::string>{PX_PROBE_DATA_DIR};
  px::Pixtor pixtor(host, std::move(options));
  return pixtor.Run(std::vector<std::string>(argv, argv + argc));
}
