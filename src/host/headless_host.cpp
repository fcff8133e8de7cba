/*
 * Plays a queued script against a polling program, with time moved by counted polls and tick
 * waits, so that a run can be repeated exactly. The queueing methods check their arguments and
 * append to m_steps. A poll enters through NotePoll, which may move the clock and call Advance;
 * Advance pops steps and Apply carries them out until one is left that the program must observe.
 * The host call then answers from the changed state, and CurrentObserved decides when the next
 * step may follow.
 */
#include "host/headless_host.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "host/pc/cp866.h"
#include "host/pc/scan_codes.h"

namespace px {
namespace {

struct NamedKey {
  std::string_view name;
  bool extended;  // 0 followed by `code` as the scan code, else `code` is the character
  uint8_t code;
};

// The keys a test names, with their characters or PC scan codes.
constexpr std::array<NamedKey, 27> kNamedKeys{{
    {"Enter", false, 13},
    {"Esc", false, 27},
    {"Backspace", false, 8},
    {"Tab", false, 9},
    {"Space", false, 32},
    {"Shift-Tab", true, kScanShiftTab},
    {"F11", true, kFunctionKeyScans[10].plain},
    {"F12", true, kFunctionKeyScans[11].plain},
    {"Home", true, kHomeScans.plain},
    {"Up", true, kUpScans.plain},
    {"PgUp", true, kPageUpScans.plain},
    {"Left", true, kLeftScans.plain},
    {"Right", true, kRightScans.plain},
    {"End", true, kEndScans.plain},
    {"Down", true, kDownScans.plain},
    {"PgDn", true, kPageDownScans.plain},
    {"Ins", true, kInsertScans.plain},
    {"Del", true, kDeleteScans.plain},
    {"Ctrl-Left", true, kLeftScans.ctrl},
    {"Ctrl-Right", true, kRightScans.ctrl},
    {"Ctrl-End", true, kEndScans.ctrl},
    {"Ctrl-PgDn", true, kPageDownScans.ctrl},
    {"Ctrl-Home", true, kHomeScans.ctrl},
    {"Ctrl-PgUp", true, kPageUpScans.ctrl},
    {"Insert", true, kInsertScans.plain},
    {"Delete", true, kDeleteScans.plain},
    {"Escape", false, 27},
}};

// The sizes are compared first because std::equal takes no end for b and would read past a shorter
// one. The casts keep tolower defined for bytes above 7Fh.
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
  // The table comes first, so "F11" and "F12" are found here and do not reach the number rule
  // below, which would refuse them.
  for (const NamedKey& key : kNamedKeys) {
    if (SameName(key.name, name)) {
      if (key.extended) return {0, key.code};
      return {key.code};
    }
  }
  // F1..F10 (F11 and F12 are named above, as their codes do not follow on).
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
    // At most two digits get this far. "F10" gives 1, then 1 * 10 + 0 = 10, and reads entry 9;
    // "F0" and "F13" end as unknown names.
    int number = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return {};
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 10) return {0, kFunctionKeyScans[number - 1].plain};
    return {};
  }
  // The exact length guarantees that name[4] exists and is the last character, so "Alt-F1" is not
  // taken for Alt-F.
  if (name.size() == 5 && StartsWith(name, "Alt-")) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
    if (c >= 'A' && c <= 'Z') return {0, AltLetterScan(c)};
    if (c >= '0' && c <= '9') return {0, AltDigitScan(c - '0')};
    return {};
  }
  if (name.size() == 6 && StartsWith(name, "Ctrl-")) {
    // Ctrl with a letter gives the control character 1..26.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])));
    // "Ctrl-C" gives 'C' - 'A' + 1 = 3, a plain character byte with no 0 before it.
    if (c >= 'A' && c <= 'Z') return {static_cast<uint8_t>(c - 'A' + 1)};
  }
  return {};
}

// Digits are found lowest first and put in front: 27 is 1 * 16 + 11 and gives "1Bh". The loop body
// runs once even for 0, which gives "0h".
std::string Hex(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value != 0);
  return text + "h";
}

// The sum is made in 64 bits, so a large n cannot overflow before the remainder is taken. One tick
// after kTicksPerDay - 1 is 0.
uint32_t NextTick(uint32_t ticks, uint32_t n) {
  return static_cast<uint32_t>((static_cast<uint64_t>(ticks) + n) % kTicksPerDay);
}

// Must run before a caller casts the count to uint32_t, where -1 would become a wait of
// 4294967295.
void CheckCount(int count, const char* what) {
  if (count < 0) {
    throw std::invalid_argument(std::string(what) +
                                " must not be negative: " + std::to_string(count));
  }
}

std::string PointText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string ButtonName(MouseButton button) {
  return button == MouseButton::kLeft ? "left" : "right";
}

// The button's bit in MouseState::buttons. Apply sets and clears it alone, so the other button
// keeps its state.
uint32_t ButtonBit(MouseButton button) {
  return button == MouseButton::kLeft ? 1u : 2u;
}

// The screen through the DAC with the pointer composited, each pixel `scale` x `scale`.
RgbImage ShownRgbImage(const uint8_t* screen, const uint8_t* dac, const PointerImage& pointer,
                       int scale) {
  RgbImage image;
  // The pointers must be tested before views are made of them. The scale limit keeps the largest
  // image at 5120 x 3200 pixels.
  if (screen == nullptr || dac == nullptr || scale < 1 || scale > 16) return image;
  std::vector<uint32_t> frame(kScreenBytes);
  ConvertFrame(ScreenMemoryView(screen, kScreenBytes), DacView(dac, kDacBytes), pointer, frame,
               kScreenWidth);
  image.width = kScreenWidth * scale;
  image.height = kScreenHeight * scale;
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  uint8_t* out = image.rgb.data();
  for (int y = 0; y < image.height; ++y) {
    // Whole-number division repeats the source: at scale 3, output rows 0 to 2 read row 0 and rows
    // 3 to 5 read row 1.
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

}  // namespace

// Works on the snapshot's own copies, so the image stays the same after the program has drawn
// again or detached its screen.
RgbImage ScreenSnapshot::Image(int scale) const {
  return ShownRgbImage(screen.data(), dac.data(), pointer, scale);
}

HeadlessHost::HeadlessHost() = default;
HeadlessHost::~HeadlessHost() = default;

// --- Script ---

void HeadlessHost::Queue(Step step) {
  m_steps.push_back(std::move(step));
}

// The bytes of one key travel in one step, so the 0 and the scan code of an extended key enter the
// buffer together.
void HeadlessHost::QueueKey(std::vector<uint8_t> bytes, std::string label) {
  Step step;
  step.kind = StepKind::kKeys;
  step.bytes = std::move(bytes);
  step.label = std::move(label);
  Queue(std::move(step));
}

void HeadlessHost::QueueButton(StepKind kind, MouseButton button) {
  Step step;
  step.kind = kind;
  step.a = ButtonBit(button);
  step.label =
      (kind == StepKind::kPress ? "press the " : "release the ") + ButtonName(button) + " button";
  Queue(std::move(step));
}

void HeadlessHost::MoveMouse(int x, int y) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) {
    throw std::invalid_argument("pointer position off the screen: " + PointText(x, y));
  }
  Step step;
  step.kind = StepKind::kMove;
  step.a = static_cast<uint32_t>(x);
  step.b = static_cast<uint32_t>(y);
  step.label = "move the pointer to " + PointText(x, y);
  Queue(std::move(step));
}

void HeadlessHost::PressButton(MouseButton button) {
  QueueButton(StepKind::kPress, button);
}

void HeadlessHost::ReleaseButton(MouseButton button) {
  QueueButton(StepKind::kRelease, button);
}

void HeadlessHost::Click(MouseButton button) {
  PressButton(button);
  ReleaseButton(button);
}

void HeadlessHost::HoldButton(MouseButton button, int ticks) {
  // Checked before the press is queued; a later refusal would leave a press in the script without
  // its release.
  CheckCount(ticks, "a button hold in ticks");
  PressButton(button);
  if (ticks > 0) {
    Step step;
    step.kind = StepKind::kHold;
    step.a = static_cast<uint32_t>(ticks);
    step.label =
        "hold the " + ButtonName(button) + " button for " + std::to_string(ticks) + " ticks";
    Queue(std::move(step));
  }
  ReleaseButton(button);
}

void HeadlessHost::ClickAt(int x, int y, MouseButton button) {
  MoveMouse(x, y);
  Click(button);
}

void HeadlessHost::Drag(ScreenPoint from, ScreenPoint to, int moves) {
  if (moves < 1) throw std::invalid_argument("a drag needs at least one move");
  // Every position is checked before anything is queued, so a refused drag leaves no steps.
  for (const ScreenPoint& point : {from, to}) {
    if (point.x < 0 || point.x >= kScreenWidth || point.y < 0 || point.y >= kScreenHeight) {
      throw std::invalid_argument("pointer position off the screen: " +
                                  PointText(point.x, point.y));
    }
  }
  MoveMouse(from);
  PressButton(MouseButton::kLeft);
  // Each move is applied only once the one before it was seen with the button down, and the
  // release only once the last move was: the press is seen at `from`, the release at `to`.
  for (int i = 1; i <= moves; ++i) {
    // Multiplying before dividing keeps the fractions: from x 10 to 20 in 3 moves gives 13, 16 and
    // 20. The positions lie between two checked points, so MoveMouse cannot refuse one halfway
    // through the drag.
    MoveMouse(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
  }
  ReleaseButton(MouseButton::kLeft);
}

void HeadlessHost::KeyChar(uint8_t ch) {
  QueueKey({ch}, "key character " + Hex(ch));
}

void HeadlessHost::KeyScan(uint8_t scan) {
  QueueKey({0, scan}, "extended key, scan " + Hex(scan));
}

void HeadlessHost::KeyNamed(std::string_view name) {
  std::vector<uint8_t> bytes = BytesOfNamedKey(name);
  // Empty can only mean an unknown name, as a known key has one or two bytes.
  if (bytes.empty()) throw std::invalid_argument("unknown key name: " + std::string(name));
  QueueKey(std::move(bytes), "key " + std::string(name));
}

void HeadlessHost::Text(std::string_view utf8) {
  // NUL stands for any character the code page lacks; a NUL typed as text would also read as
  // the start of an extended key, so both are refused.
  const std::string bytes = Cp866FromUtf8(utf8, '\0');
  // The whole text is tested before its first character is queued, so a refused text leaves no
  // steps.
  if (bytes.find('\0') != std::string::npos) {
    throw std::invalid_argument("text not representable in code page 866: " + std::string(utf8));
  }
  for (char c : bytes) {
    // Where char is signed, passing it to Hex directly would turn E0h into FFFFFFE0h.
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
  // The BIOS count never reaches the length of a day: it starts again from 0.
  if (ticks >= kTicksPerDay) {
    throw std::invalid_argument("tick count beyond the end of the day: " + std::to_string(ticks));
  }
  Step step;
  step.kind = StepKind::kSetTicks;
  step.a = ticks;
  step.label = "set the ticks to " + std::to_string(ticks);
  Queue(std::move(step));
}

void HeadlessHost::SetTimeOfDay(uint8_t hour, uint8_t minute) {
  if (hour > 23 || minute > 59) {
    throw std::invalid_argument("no such time of day: " + std::to_string(hour) + ":" +
                                std::to_string(minute));
  }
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
  CheckCount(polls, "an idle count");
  Step step;
  step.kind = StepKind::kIdle;
  step.a = static_cast<uint32_t>(polls);
  step.label = "idle for " + std::to_string(polls) + " polls";
  Queue(std::move(step));
}

void HeadlessHost::IdleTicks(int ticks) {
  CheckCount(ticks, "an idle count in ticks");
  Step step;
  step.kind = StepKind::kIdleTicks;
  step.a = static_cast<uint32_t>(ticks);
  step.label = "idle for " + std::to_string(ticks) + " ticks";
  Queue(std::move(step));
}

void HeadlessHost::Snapshot(std::string label) {
  Step step;
  step.kind = StepKind::kSnapshot;
  step.label = std::move(label);
  Queue(std::move(step));
}

void HeadlessHost::Call(std::function<void()> fn) {
  // Refused here because calling an empty std::function would throw only later, in the middle of
  // the run.
  if (!fn) throw std::invalid_argument("a Call step needs a function");
  Step step;
  step.kind = StepKind::kCall;
  step.call = std::move(fn);
  step.label = "a call";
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
      // After the 0 of an extended key is read, its scan code still waits, so the step holds until
      // the second read.
      return m_keys.empty();
    case StepKind::kConsoleLine:
      return m_line_taken;
    case StepKind::kIdle:
      return m_idle_left == 0;
    case StepKind::kIdleTicks:
    case StepKind::kHold:
      // Compares clock moves and not m_ticks, which falls back to 0 at the end of the day and
      // would upset a wait across midnight.
      return m_clock_moves >= m_wait_until;
    // Apply returns false for these kinds, so Advance does not make them the current step.
    case StepKind::kAdvanceTicks:
    case StepKind::kSetTicks:
    case StepKind::kTime:
    case StepKind::kSnapshot:
    case StepKind::kCall:
      return true;
  }
  return true;
}

// An empty queue is not enough: the last step may have been applied but not yet taken by the
// program.
bool HeadlessHost::ScriptDone() const {
  return m_steps.empty() && CurrentObserved();
}

void HeadlessHost::MoveClock(uint32_t ticks) {
  // Zero ticks is no move and must not restart the count of polls below.
  if (ticks == 0) return;
  m_ticks = NextTick(m_ticks, ticks);
  m_clock_moves += ticks;
  m_polls_since_move = 0;
  // A step that waits for the clock makes progress whenever it moves.
  if (m_has_current &&
      (m_current.kind == StepKind::kIdleTicks || m_current.kind == StepKind::kHold)) {
    m_polls_without_progress = 0;
  }
}

void HeadlessHost::TakeSnapshot(const std::string& label) {
  // Tested before a snapshot is added, so a failed step leaves no empty entry in m_snapshots.
  if (m_screen == nullptr || m_dac == nullptr) {
    throw std::logic_error("snapshot step " + std::to_string(m_steps_run) +
                           (label.empty() ? "" : " (" + label + ")") +
                           ": the program has attached no screen");
  }
  ScreenSnapshot& shot = m_snapshots.emplace_back();
  shot.label = label;
  std::copy(m_screen, m_screen + kScreenBytes, shot.screen.begin());
  std::copy(m_dac, m_dac + kDacBytes, shot.dac.begin());
  shot.pointer = Pointer();
  shot.ticks = m_ticks;
}

bool HeadlessHost::Apply(Step& step) {
  switch (step.kind) {
    case StepKind::kMove:
      // The mouse has two x units per screen pixel: screen x 160 is kept as 320, and Pointer()
      // halves it again.
      m_mouse.x = static_cast<uint16_t>(2 * step.a);
      m_mouse.y = static_cast<uint16_t>(step.b);
      return true;
    case StepKind::kPress:
      m_mouse.buttons = static_cast<uint16_t>(m_mouse.buttons | step.a);
      // A hold step applied later counts from this moment. Restarting the poll count as well keeps
      // polls made before the press from shortening the first tick of the hold.
      m_press_moves = m_clock_moves;
      m_polls_since_move = 0;
      return true;
    case StepKind::kRelease:
      m_mouse.buttons = static_cast<uint16_t>(m_mouse.buttons & ~step.a);
      return true;
    case StepKind::kKeys:
      m_keys.insert(m_keys.end(), step.bytes.begin(), step.bytes.end());
      return true;
    case StepKind::kAdvanceTicks:
      MoveClock(step.a);
      return false;
    case StepKind::kSetTicks:
      // A jump counts as one clock move whatever its length: from 100 to 5000, m_clock_moves grows
      // by 1 and the tick value set by MoveClock is overwritten. Setting the present value is no
      // move.
      if (m_ticks != step.a) {
        MoveClock(1);
        m_ticks = step.a;
      }
      return false;
    case StepKind::kTime:
      m_time = {static_cast<uint8_t>(step.a), static_cast<uint8_t>(step.b)};
      return false;
    case StepKind::kConsoleLine:
      ++m_console_lines;
      return true;
    case StepKind::kIdle:
      // NotePoll lowers m_idle_left before it calls Advance, so the poll that applies Idle(2) is
      // not counted. The second poll after it ends the wait and, if it is a step point, applies
      // the next step itself.
      m_idle_left = step.a;
      return m_idle_left > 0;
    case StepKind::kIdleTicks:
      m_wait_until = m_clock_moves + step.a;
      return step.a > 0;
    case StepKind::kHold:
      // Ticks between the press and this step count towards the hold. A press at move 10 held for
      // 3 ticks ends at 13; if the clock is there already, the step is instant and the release
      // follows in the same poll.
      m_wait_until = m_press_moves + step.a;
      return m_clock_moves < m_wait_until;
    case StepKind::kSnapshot:
      TakeSnapshot(step.label);
      return false;
    case StepKind::kCall: {
      // While this is set NotePoll throws, which keeps the function from entering Advance again
      // from inside it.
      m_in_call = true;
      // A destructor clears the flag even when the function throws; left set, it would make every
      // later poll fail.
      struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
      } reset{m_in_call};
      step.call();
      return false;
    }
  }
  return false;
}

void HeadlessHost::Advance() {
  m_has_current = false;
  while (!m_steps.empty()) {
    // The step leaves the queue before it runs. A Call function may therefore queue more steps,
    // which this loop reaches in turn, and a step that throws is not tried again.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    ++m_steps_run;
    if (!Apply(step)) continue;
    m_current = std::move(step);
    m_has_current = true;
    // Both marks are cleared after the step is applied, so an earlier mouse read or console line
    // does not count as having observed it.
    m_mouse_seen = false;
    m_line_taken = false;
    return;
  }
}

void HeadlessHost::NotePoll(PollKind kind) {
  if (m_in_call) throw std::logic_error("a Call step's function polled the host");
  ++m_polls;
  // The eighth counted poll without a clock move moves it by one, before any step is applied. Tick
  // waits are left out because WaitTickChange moves the clock itself.
  if (kind != PollKind::kTickWait && ++m_polls_since_move >= kPollsPerTick) MoveClock(1);
  m_mouse_polls_in_row = kind == PollKind::kMouse ? m_mouse_polls_in_row + 1 : 0;
  if (m_idle_left > 0) {
    --m_idle_left;
    m_polls_without_progress = 0;
  }
  // An ordinary mouse read applies no step, so the button tests between two key reads see the same
  // state.
  const bool step_point = kind != PollKind::kMouse || m_mouse_polls_in_row >= kMouseOnlyPolls;
  if (step_point && !m_steps.empty() && CurrentObserved()) {
    Advance();
    m_polls_without_progress = 0;
    // A loop that reads only the mouse must make another 16 reads before its next step.
    m_mouse_polls_in_row = 0;
    return;
  }
  // With a budget of 3, three polls without progress pass and the fourth throws.
  if (++m_polls_without_progress > m_idle_budget) ThrowExhausted();
}

void HeadlessHost::ThrowExhausted() const {
  // Steps applied and steps still queued: 3 run and 2 left is reported as step 3 of 5.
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

void HeadlessHost::AttachScreen(ScreenMemoryView screen_memory, DacView dac) {
  // Only the addresses are kept, so the memory must stay valid until it is detached; later drawing
  // shows without another call.
  m_screen = screen_memory.data();
  m_dac = dac.data();
}

void HeadlessHost::DetachScreen(ScreenMemoryView screen_memory) {
  // Detaching other memory is ignored, so an old screen that goes late cannot drop the one
  // attached after it.
  if (screen_memory.data() != m_screen) return;
  m_screen = nullptr;
  m_dac = nullptr;
}

std::string HeadlessHost::EnterGraphicsMode() {
  // An empty string means success, so the stored reason serves as both the switch and the answer.
  if (!m_no_display.empty()) return m_no_display;
  m_graphics = true;
  ++m_graphics_entries;
  return {};
}

void HeadlessHost::LeaveGraphicsMode() {
  m_graphics = false;
}

MouseState HeadlessHost::ReadMouse() {
  NotePoll(PollKind::kMouse);
  // Set after NotePoll, since Advance clears it: a move applied by this very call is in the state
  // returned and counts as seen.
  m_mouse_seen = true;
  return m_mouse;
}

void HeadlessHost::SetMousePosition(uint16_t x640, uint16_t y) {
  // Values past the edge stop at the last position: 700 becomes 639, which Pointer() shows at
  // pixel 319.
  m_mouse.x = std::min<uint16_t>(x640, 2 * kScreenWidth - 1);
  m_mouse.y = std::min<uint16_t>(y, kScreenHeight - 1);
}

int HeadlessHost::ReadKeyByte() {
  NotePoll(PollKind::kStepPoint);
  // Tested after NotePoll, so a key applied by this call is returned by it. Nothing waiting is -1
  // because 0 is the first byte of an extended key.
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
  // NotePoll may have applied a tick step already; the count then differs from `last` and is not
  // moved a second time.
  if (m_ticks == last) MoveClock(1);
}

bool HeadlessHost::PollConsoleLine() {
  NotePoll(PollKind::kStepPoint);
  // A console line applied by the NotePoll above is already counted here, so the same call can
  // return it.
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
  return ShownRgbImage(m_screen, m_dac, Pointer(), scale);
}

bool HeadlessHost::SavePng(const std::string& path, int scale) const {
  const RgbImage image = ShownImage(scale);
  // Width 0 means no attached screen or a scale out of range; no file is written then.
  if (image.width == 0) return false;
  return WritePng(path, image);
}

}  // namespace px
