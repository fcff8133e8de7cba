#include "host/display_module_host.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "host/console_host.h"
#include "host/display_module.h"
#include "host/tick_clock.h"

namespace px {
namespace {

// Longer reasons are cut; a line on the console need not be longer.
constexpr size_t kReasonBytes = 512;

// The renderer setting as the module's table numbers it.
int RendererNumber(RendererSetting setting) {
  switch (setting) {
    case RendererSetting::kSoftware:
      return 1;
    case RendererSetting::kAccelerated:
      return 2;
    case RendererSetting::kAuto:
      return 0;
  }
  return 0;
}

std::string NoDisplay(std::string_view why) {
  return "No display: cannot open the picture window (" + std::string(why) + ")";
}

// The directory of the running program's file, with its "/", or empty when it cannot be told.
// The link in /proc names the file itself, whatever path or symbolic link started it.
std::string OwnDirectory() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
  const std::string_view file(path.data(), static_cast<size_t>(length));
  const size_t slash = file.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(file.substr(0, slash + 1));
}

// A Host over the module's table.
class ModuleBackend : public Host {
 public:
  ModuleBackend(const PxDisplayModule& module, void* host) : m_module(module), m_host(host) {}
  ~ModuleBackend() override { m_module.destroy(m_host); }
  ModuleBackend(const ModuleBackend&) = delete;
  ModuleBackend& operator=(const ModuleBackend&) = delete;

  void AttachScreen(ScreenMemoryView screen_memory, DacView dac) override {
    m_module.attach_screen(m_host, screen_memory.data(), dac.data());
  }
  void DetachScreen(ScreenMemoryView screen_memory) override {
    m_module.detach_screen(m_host, screen_memory.data());
  }
  std::string EnterGraphicsMode() override {
    std::array<char, kReasonBytes> reason{};
    if (m_module.enter_graphics_mode(m_host, reason.data(), reason.size()) != 0) return {};
    std::string text(reason.data());
    return text.empty() ? NoDisplay("unknown error") : text;
  }
  void LeaveGraphicsMode() override { m_module.leave_graphics_mode(m_host); }
  void SetWindowTitle(std::string_view utf8) override {
    m_module.set_window_title(m_host, utf8.data(), utf8.size());
  }
  bool MouseDriverPresent() override { return m_module.mouse_driver_present(m_host) != 0; }
  MouseState ReadMouse() override {
    MouseState state;
    m_module.read_mouse(m_host, &state.buttons, &state.x, &state.y);
    return state;
  }
  MouseState PeekMouse() override {
    MouseState state;
    m_module.peek_mouse(m_host, &state.buttons, &state.x, &state.y);
    return state;
  }
  void SetMousePosition(uint16_t x640, uint16_t y) override {
    m_module.set_mouse_position(m_host, x640, y);
  }
  void SetPointerShape(const CursorShape& shape) override {
    m_module.set_pointer_shape(m_host, shape.screen_mask.data(), shape.cursor_mask.data());
  }
  void SetPointerVisible(bool visible) override {
    m_module.set_pointer_visible(m_host, visible ? 1 : 0);
  }
  int ReadKeyByte() override { return m_module.read_key_byte(m_host); }
  uint32_t GetTicks() override { return m_module.get_ticks(m_host); }
  void WaitTickChange(uint32_t last) override { m_module.wait_tick_change(m_host, last); }
  TimeOfDay GetTimeOfDay() override {
    TimeOfDay time;
    m_module.get_time_of_day(m_host, &time.hour, &time.minute);
    return time;
  }
  void WriteLine(std::string_view line) override {
    m_module.write_line(m_host, line.data(), line.size());
  }
  bool PollConsoleLine() override { return m_module.poll_console_line(m_host) != 0; }
  uint64_t FrameNumber() override { return m_module.frame_number(m_host); }

 private:
  const PxDisplayModule& m_module;
  void* m_host;
};

// Loads the first module of `paths` that opens; on failure says why in `why`. The module is
// never unloaded: the display libraries it brings keep threads and handlers that must not lose
// their code while the process runs.
const PxDisplayModule* LoadModule(const std::vector<std::string>& paths, std::string& why) {
  why.clear();
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    if (access(path.c_str(), F_OK) != 0) continue;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* error = dlerror();
      if (why.empty()) why = error != nullptr ? error : ("cannot load " + path);
      continue;
    }
    const auto entry =
        reinterpret_cast<PxDisplayModuleEntry>(dlsym(library, kDisplayModuleEntryName));
    const PxDisplayModule* module = entry != nullptr ? entry() : nullptr;
    if (module == nullptr || module->version != kDisplayModuleVersion ||
        module->size != sizeof(PxDisplayModule)) {
      if (why.empty()) why = path + " is not a display module of this version";
      continue;
    }
    return module;
  }
  if (why.empty()) {
    why = std::string(kDisplayModuleFileName) + " not found";
    const char* separator = " in ";
    for (const std::string& path : paths) {
      if (path.empty()) continue;
      why += separator + path;
      separator = " or ";
    }
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> DisplayModuleCandidates() {
  std::vector<std::string> paths;
  const std::string own = OwnDirectory();
  if (!own.empty()) {
    paths.push_back(own + kDisplayModuleFileName);
    paths.push_back(own + PX_DISPLAY_MODULE_DIR_FROM_BIN + "/" + kDisplayModuleFileName);
  }
  paths.push_back(std::string(PX_DISPLAY_MODULE_DIR) + "/" + kDisplayModuleFileName);
  return paths;
}

DisplayModuleHost::DisplayModuleHost(SdlWindowOptions options,
                                     std::vector<std::string> module_paths)
    : m_options(std::move(options)), m_module_paths(std::move(module_paths)) {}

DisplayModuleHost::~DisplayModuleHost() = default;

Host& DisplayModuleHost::Backend() {
  if (m_backend) return *m_backend;
  // What was written so far comes before anything the window brings.
  std::fflush(stdout);
  std::string why;
  const PxDisplayModule* module = LoadModule(m_module_paths, why);
  void* host = nullptr;
  if (module != nullptr) {
    host = module->create(m_options.title.c_str(), m_options.scale, m_options.aspect ? 1 : 0,
                          RendererNumber(m_options.renderer));
    if (host == nullptr) why = "the display module could not start";
  }
  if (host != nullptr) {
    m_backend = std::make_unique<ModuleBackend>(*module, host);
    m_module_loaded = true;
  } else {
    m_backend = std::make_unique<ConsoleHost>(NoDisplay(why));
  }
  if (m_screen != nullptr) {
    m_backend->AttachScreen(ScreenMemoryView(m_screen, kScreenBytes), DacView(m_dac, kDacBytes));
  }
  if (m_shape_set) m_backend->SetPointerShape(m_shape);
  m_backend->SetPointerVisible(m_pointer_visible);
  return *m_backend;
}

void DisplayModuleHost::AttachScreen(ScreenMemoryView screen_memory, DacView dac) {
  m_screen = screen_memory.data();
  m_dac = dac.data();
  if (m_backend) m_backend->AttachScreen(screen_memory, dac);
}

void DisplayModuleHost::DetachScreen(ScreenMemoryView screen_memory) {
  if (screen_memory.data() == m_screen) {
    m_screen = nullptr;
    m_dac = nullptr;
  }
  if (m_backend) m_backend->DetachScreen(screen_memory);
}

std::string DisplayModuleHost::EnterGraphicsMode() {
  return Backend().EnterGraphicsMode();
}

void DisplayModuleHost::LeaveGraphicsMode() {
  // Without a backend no window was ever shown, so there is nothing to hide.
  if (m_backend) m_backend->LeaveGraphicsMode();
}

void DisplayModuleHost::SetWindowTitle(std::string_view utf8) {
  m_options.title = std::string(utf8);
  if (m_backend) m_backend->SetWindowTitle(utf8);
}

bool DisplayModuleHost::MouseDriverPresent() {
  return Backend().MouseDriverPresent();
}

MouseState DisplayModuleHost::ReadMouse() {
  return Backend().ReadMouse();
}

MouseState DisplayModuleHost::PeekMouse() {
  return Backend().PeekMouse();
}

void DisplayModuleHost::SetMousePosition(uint16_t x640, uint16_t y) {
  Backend().SetMousePosition(x640, y);
}

void DisplayModuleHost::SetPointerShape(const CursorShape& shape) {
  m_shape = shape;
  m_shape_set = true;
  if (m_backend) m_backend->SetPointerShape(shape);
}

void DisplayModuleHost::SetPointerVisible(bool visible) {
  m_pointer_visible = visible;
  if (m_backend) m_backend->SetPointerVisible(visible);
}

int DisplayModuleHost::ReadKeyByte() {
  return Backend().ReadKeyByte();
}

uint32_t DisplayModuleHost::GetTicks() {
  return Backend().GetTicks();
}

void DisplayModuleHost::WaitTickChange(uint32_t last) {
  Backend().WaitTickChange(last);
}

TimeOfDay DisplayModuleHost::GetTimeOfDay() {
  // The wall clock needs no backend.
  if (!m_backend) return LocalTimeOfDay();
  return m_backend->GetTimeOfDay();
}

void DisplayModuleHost::WriteLine(std::string_view line) {
  if (m_backend) {
    m_backend->WriteLine(line);
    return;
  }
  // A person at a terminal sees each line as it comes. Into a file or a pipe the lines of a
  // long pattern run leave in blocks, as any program's output does there, instead of costing a
  // system call each; the backend flushes every line once it is loaded (the same stdout), and
  // the end of the program flushes the rest.
  if (m_stdout_is_terminal < 0) m_stdout_is_terminal = isatty(STDOUT_FILENO) ? 1 : 0;
  WriteConsoleLine(line, m_stdout_is_terminal == 1);
}

bool DisplayModuleHost::PollConsoleLine() {
  return Backend().PollConsoleLine();
}

uint64_t DisplayModuleHost::FrameNumber() {
  // Before the backend nothing is shown, so no redraw may be skipped.
  if (!m_backend) return 0;
  return m_backend->FrameNumber();
}

}  // namespace px
