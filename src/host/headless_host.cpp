#include "host/headless_host.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "files/cp866.h"

namespace px {
namespace {

struct NamedKey {
  std::string_view name;
  bool extended;  // 0 followed by `code` as the scan code, else `code` is the character
  uint8_t code;
};

// PC keyboard scan codes of the keys a test names.
constexpr std::array<NamedKey, 27> kNamedKeys{{
    {"Enter", false, 13},     {"Esc", false, 27},        {"Backspace", false, 8},
    {"Tab", false, 9},        {"Space", false, 32},      {"Shift-Tab", true, 15},
    {"F11", true, 133},       {"F12", true, 134},        {"Home", true, 71},
    {"Up", true, 72},         {"PgUp", true, 73},        {"Left", true, 75},
    {"Right", true, 77},      {"End", true, 79},         {"Down", true, 80},
    {"PgDn", true, 81},       {"Ins", true, 82},         {"Del", true, 83},
    {"Ctrl-Left", true, 115}, {"Ctrl-Right", true, 116}, {"Ctrl-End", true, 117},
    {"Ctrl-PgDn", true, 118}, {"Ctrl-Home", true, 119},  {"Ctrl-PgUp", true, 132},
    {"Insert", true, 82},     {"Delete", true, 83},      {"Escape", false, 27},
}};

// Scan codes of the letter keys A..Z, which Alt combinations deliver.
constexpr std::array<uint8_t, 26> kLetterScans{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

// The keyboard bytes of a named key, or an empty vector for an unknown name.
std::vector<uint8_t> BytesOfNamedKey(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (SameName(key.name, name)) {
      if (key.extended) return {0, key.code};
      return {key.code};
    }
  }
  // F1..F10 are scan codes 59..68.
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return {};
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 10) return {0, static_cast<uint8_t>(58 + number)};
    return {};
  }
  if (name.size() == 5 && StartsWith(name, "Alt-")) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
    if (c >= 'A' && c <= 'Z') return {0, kLetterScans[c - 'A']};
    // Alt-1..Alt-9 are scan codes 120..128, Alt-0 is 129.
    if (c >= '1' && c <= '9') return {0, static_cast<uint8_t>(119 + (c - '0'))};
    if (c == '0') return {0, 129};
    return {};
  }
  if (name.size() == 6 && StartsWith(name, "Ctrl-")) {
    // Ctrl with a letter gives the control character 1..26.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])));
    if (c >= 'A' && c <= 'Z') return {static_cast<uint8_t>(c - 'A' + 1)};
  }
  return {};
}

std::string Hex(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value != 0);
  return text + "h";
}

uint32_t NextTick(uint32_t ticks, uint32_t n) {
  return static_cast<uint32_t>((static_cast<uint64_t>(ticks) + n) % kTicksPerDay);
}

}  // namespace

HeadlessHost::HeadlessHost() = default;
HeadlessHost::~HeadlessHost() = default;

// --- Script ---

void HeadlessHost::Queue(Step step) {
  m_steps.push_back(std::move(step));
}

void HeadlessHost::QueueKey(std::vector<uint8_t> bytes, std::string label) {
  Step step;
  step.kind = StepKind::kKeys;
  step.bytes = std::move(bytes);
  step.label = std::move(label);
  Queue(std::move(step));
}

void HeadlessHost::MoveMouse(int x, int y) {
  Step step;
  step.kind = StepKind::kMove;
  step.a = static_cast<uint32_t>(std::clamp(x, 0, kScreenWidth - 1));
  step.b = static_cast<uint32_t>(std::clamp(y, 0, kScreenHeight - 1));
  step.label =
      "move the pointer to (" + std::to_string(step.a) + ", " + std::to_string(step.b) + ")";
  Queue(std::move(step));
}

void HeadlessHost::PressButton(MouseButton button) {
  Step step;
  step.kind = StepKind::kPress;
  step.a = button == MouseButton::kLeft ? 1u : 2u;
  step.label = button == MouseButton::kLeft ? "press the left button" : "press the right button";
  Queue(std::move(step));
}

void HeadlessHost::ReleaseButton(MouseButton button) {
  Step step;
  step.kind = StepKind::kRelease;
  step.a = button == MouseButton::kLeft ? 1u : 2u;
  step.label =
      button == MouseButton::kLeft ? "release the left button" : "release the right button";
  Queue(std::move(step));
}

void HeadlessHost::Click(MouseButton button) {
  PressButton(button);
  ReleaseButton(button);
}

void HeadlessHost::KeyChar(uint8_t ch) {
  QueueKey({ch}, "key character " + Hex(ch));
}

void HeadlessHost::KeyScan(uint8_t scan) {
  QueueKey({0, scan}, "extended key, scan " + Hex(scan));
}

void HeadlessHost::KeyNamed(std::string_view name) {
  std::vector<uint8_t> bytes = BytesOfNamedKey(name);
  if (bytes.empty()) throw std::invalid_argument("unknown key name: " + std::string(name));
  QueueKey(std::move(bytes), "key " + std::string(name));
}

void HeadlessHost::Text(std::string_view utf8) {
  // NUL stands for any character the code page lacks; a NUL typed as text would also read as
  // the start of an extended key, so both are refused.
  const std::string bytes = Cp866FromUtf8(utf8, '\0');
  if (bytes.find('\0') != std::string::npos) {
    throw std::invalid_argument("text not representable in code page 866: " + std::string(utf8));
  }
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    QueueKey({byte}, "text character " + Hex(byte));
  }
}

void HeadlessHost::AdvanceTicks(uint32_t n) {
  Step step;
  step.kind = StepKind::kAdvanceTicks;
  step.a = n;
  step.label = "advance the ticks by " + std::to_string(n);
  Queue(std::move(step));
}

void HeadlessHost::SetTicks(uint32_t ticks) {
  Step step;
  step.kind = StepKind::kSetTicks;
  step.a = ticks % kTicksPerDay;
  step.label = "set the ticks to " + std::to_string(step.a);
  Queue(std::move(step));
}

void HeadlessHost::SetTimeOfDay(uint8_t hour, uint8_t minute) {
  Step step;
  step.kind = StepKind::kTime;
  step.a = hour;
  step.b = minute;
  step.label = "set the time to " + std::to_string(hour) + ":" + std::to_string(minute);
  Queue(std::move(step));
}

void HeadlessHost::ConsoleLine() {
  Step step;
  step.kind = StepKind::kConsoleLine;
  step.label = "a console line";
  Queue(std::move(step));
}

void HeadlessHost::Idle(int polls) {
  Step step;
  step.kind = StepKind::kIdle;
  step.a = static_cast<uint32_t>(std::max(polls, 0));
  step.label = "idle for " + std::to_string(step.a) + " polls";
  Queue(std::move(step));
}

// --- Consuming the script ---

bool HeadlessHost::CurrentObserved() const {
  if (!m_has_current) return true;
  switch (m_current.kind) {
    case StepKind::kMove:
    case StepKind::kPress:
    case StepKind::kRelease:
      return m_mouse_seen;
    case StepKind::kKeys:
      return m_keys.empty();
    case StepKind::kConsoleLine:
      return m_line_taken;
    case StepKind::kIdle:
      return m_idle_left == 0;
    case StepKind::kAdvanceTicks:
    case StepKind::kSetTicks:
    case StepKind::kTime:
      return true;
  }
  return true;
}

bool HeadlessHost::ScriptDone() const {
  return m_steps.empty() && CurrentObserved();
}

void HeadlessHost::Advance() {
  m_has_current = false;
  while (!m_steps.empty()) {
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    ++m_steps_run;
    switch (step.kind) {
      case StepKind::kMove:
        m_mouse.x = static_cast<uint16_t>(2 * step.a);
        m_mouse.y = static_cast<uint16_t>(step.b);
        break;
      case StepKind::kPress:
        m_mouse.buttons = static_cast<uint16_t>(m_mouse.buttons | step.a);
        break;
      case StepKind::kRelease:
        m_mouse.buttons = static_cast<uint16_t>(m_mouse.buttons & ~step.a);
        break;
      case StepKind::kKeys:
        m_keys.insert(m_keys.end(), step.bytes.begin(), step.bytes.end());
        break;
      case StepKind::kAdvanceTicks:
        m_ticks = NextTick(m_ticks, step.a);
        continue;
      case StepKind::kSetTicks:
        m_ticks = step.a;
        continue;
      case StepKind::kTime:
        m_time = {static_cast<uint8_t>(step.a), static_cast<uint8_t>(step.b)};
        continue;
      case StepKind::kConsoleLine:
        ++m_console_lines;
        break;
      case StepKind::kIdle:
        m_idle_left = step.a;
        if (m_idle_left == 0) continue;
        break;
    }
    m_current = std::move(step);
    m_has_current = true;
    m_mouse_seen = false;
    m_line_taken = false;
    return;
  }
}

void HeadlessHost::NotePoll(PollKind kind) {
  ++m_polls;
  if (kind != PollKind::kTickWait && m_polls % kPollsPerTick == 0) m_ticks = NextTick(m_ticks, 1);
  m_mouse_polls_in_row = kind == PollKind::kMouse ? m_mouse_polls_in_row + 1 : 0;
  if (m_idle_left > 0) {
    --m_idle_left;
    m_polls_without_progress = 0;
  }
  const bool step_point = kind != PollKind::kMouse || m_mouse_polls_in_row >= kMouseOnlyPolls;
  if (step_point && !m_steps.empty() && CurrentObserved()) {
    Advance();
    m_polls_without_progress = 0;
    m_mouse_polls_in_row = 0;
    return;
  }
  if (++m_polls_without_progress > m_idle_budget) ThrowExhausted();
}

void HeadlessHost::ThrowExhausted() const {
  const int total = m_steps_run + static_cast<int>(m_steps.size());
  if (!CurrentObserved()) {
    throw ScriptExhausted("headless script stuck: step " + std::to_string(m_steps_run) + " of " +
                          std::to_string(total) + " (" + m_current.label +
                          ") was not taken by the program after " + std::to_string(m_idle_budget) +
                          " polls");
  }
  throw ScriptExhausted("headless script used up: all " + std::to_string(m_steps_run) +
                        " steps ran and the program polled " + std::to_string(m_idle_budget) +
                        " more times");
}

// --- Host ---

void HeadlessHost::AttachScreen(const uint8_t* screen_memory, const uint8_t* dac) {
  m_screen = screen_memory;
  m_dac = dac;
}

std::string HeadlessHost::EnterGraphicsMode() {
  if (!m_no_display.empty()) return m_no_display;
  m_graphics = true;
  return {};
}

void HeadlessHost::LeaveGraphicsMode() {
  m_graphics = false;
}

MouseState HeadlessHost::ReadMouse() {
  NotePoll(PollKind::kMouse);
  m_mouse_seen = true;
  return m_mouse;
}

void HeadlessHost::SetMousePosition(uint16_t x640, uint16_t y) {
  m_mouse.x = std::min<uint16_t>(x640, 2 * kScreenWidth - 1);
  m_mouse.y = std::min<uint16_t>(y, kScreenHeight - 1);
}

int HeadlessHost::ReadKeyByte() {
  NotePoll(PollKind::kStepPoint);
  if (m_keys.empty()) return -1;
  const uint8_t byte = m_keys.front();
  m_keys.pop_front();
  return byte;
}

uint32_t HeadlessHost::GetTicks() {
  NotePoll(PollKind::kStepPoint);
  return m_ticks;
}

void HeadlessHost::WaitTickChange(uint32_t last) {
  NotePoll(PollKind::kTickWait);
  if (m_ticks == last) m_ticks = NextTick(m_ticks, 1);
}

bool HeadlessHost::PollConsoleLine() {
  NotePoll(PollKind::kStepPoint);
  if (m_console_lines == 0) return false;
  --m_console_lines;
  m_line_taken = true;
  return true;
}

// --- Inspection ---

PointerImage HeadlessHost::Pointer() const {
  PointerImage pointer;
  pointer.visible = m_pointer_visible;
  pointer.shape = m_shape;
  pointer.x = m_mouse.x / 2;
  pointer.y = m_mouse.y;
  return pointer;
}

RgbImage HeadlessHost::ShownImage(int scale) const {
  RgbImage image;
  if (m_screen == nullptr || m_dac == nullptr || scale < 1 || scale > 16) return image;
  std::vector<uint32_t> frame(kScreenBytes);
  ConvertFrame(m_screen, m_dac, Pointer(), frame.data(), kScreenWidth);
  image.width = kScreenWidth * scale;
  image.height = kScreenHeight * scale;
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  uint8_t* out = image.rgb.data();
  for (int y = 0; y < image.height; ++y) {
    const uint32_t* row = frame.data() + (y / scale) * kScreenWidth;
    for (int x = 0; x < image.width; ++x) {
      const uint32_t colour = row[x / scale];
      *out++ = static_cast<uint8_t>(colour >> 16);
      *out++ = static_cast<uint8_t>(colour >> 8);
      *out++ = static_cast<uint8_t>(colour);
    }
  }
  return image;
}

bool HeadlessHost::SavePng(const std::string& path, int scale) const {
  const RgbImage image = ShownImage(scale);
  if (image.width == 0) return false;
  return WritePng(path, image);
}

}  // namespace px
