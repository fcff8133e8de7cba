#pragma once
// The toolkit's records: windows with their control slots, check and radio groups, lists, and the
// operations that fill them. Nothing here draws or allocates; the records belong to their callers
// and must stay in place while they are used, because the toolkit keeps pointers into them (and
// the callers keep pointers into theirs: position variables, edited strings and numbers, flags).
//
// Every record starts value-initialised: a slot that no Add operation filled has kind None and is
// neither drawn nor hit. Slot numbers outside 1..20 and item numbers outside 1..10 are ignored,
// and counts above those limits are clamped, so a wrong number can never reach past a record.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "files/picture.h"

namespace px {

// Length limits of the texts the records hold: a text is at most what a length byte counts, or
// the smaller limit its field has. Texts are std::string of code page 866 bytes, cut to these
// limits when stored.
inline constexpr std::size_t kMaxText = 255;       // titles, captions, labels, edited strings
inline constexpr std::size_t kMaxItemText = 29;    // group item texts
inline constexpr std::size_t kMaxListResult = 69;  // what a select list writes into Result
inline constexpr uint16_t kMaxControls = 20;       // slots 1..20 (slot 0 is the close box)
inline constexpr uint16_t kMaxGroupItems = 10;     // items 1..10

// Control results that RunWindow acts on: 1 closes every window down to the menu bar, 0 closes
// the window (RunWindow then returns 283), anything else keeps it open.
inline constexpr uint16_t kResultQuit = 1;
inline constexpr uint16_t kResultClose = 0;
inline constexpr uint16_t kResultStay = 283;  // also what RunWindow returns for a closed window

// Modes of an AreaCallback.
inline constexpr uint16_t kAreaDraw = 0;
inline constexpr uint16_t kAreaRun = 1;

enum class ControlKind : uint16_t {
  None = 0,  // an empty slot
  Label = 1,
  Button = 2,
  TextField = 3,
  Spinner = 4,
  Area = 6,
  HotKey = 7,
};

// Button and hot-key action: a result code as above (a hot key's result is ignored).
using ActionProc = std::function<uint16_t()>;
// Area: mode 0 draws, mode 1 runs (a result code); the window's screen position is passed in.
using AreaCallback = std::function<uint16_t(uint16_t mode, uint16_t window_x, uint16_t window_y)>;
// Spinner: called after every change of the value. It captures what it needs (the window's
// position variables among them).
using ChangeProc = std::function<void()>;
// Called at the end of every drawing of a window with its position and size.
using DrawProc = std::function<void(uint16_t x, uint16_t y, uint16_t width, uint16_t height)>;
// A list's item text: text := the text of item number `item` (any number may be asked for).
using ItemTextProc = std::function<void(std::string& text, int32_t item)>;

// One callback field whose form depends on the kind. An empty one (or the wrong form for the
// kind) does nothing; activating such a control gives 283.
using ControlCallback = std::variant<std::monostate, ActionProc, AreaCallback, ChangeProc>;

struct Control {
  uint16_t X = 0;  // relative to the window
  uint16_t Y = 0;
  uint16_t W = 0;
  uint16_t H = 0;
  uint16_t Min = 0;  // Spinner: lowest value
  uint16_t Max = 0;  // Spinner: highest value; HotKey: the KeyCode it reacts to
  ControlKind Kind = ControlKind::None;
  uint16_t HelpTopic = 0;         // line of the help file where F1's topic starts
  std::string Text;               // caption, label or the label's text itself
  std::string* StrVar = nullptr;  // TextField: the caller's string
  int32_t* NumVar = nullptr;      // Spinner: the caller's number
  ControlCallback Callback;
  // Button: 1 when holding the button over it repeats its action (after a delay, once a tick);
  // every other button acts once per press.
  uint8_t Repeats = 0;
};

struct Window {
  uint16_t Count = 0;  // controls in slots 1..Count
  uint16_t Width = 0;
  uint16_t Height = 0;
  // Width * Height + 4: the bytes of the background Picture. 32 bits, so that no size wraps.
  uint32_t SaveSize = 0;
  uint16_t* PosX = nullptr;  // the caller's variables holding the window's screen position
  uint16_t* PosY = nullptr;
  DrawProc Draw;      // DrawProc of the window; empty draws nothing
  uint8_t Drawn = 0;  // 1 when redrawn since the last activation
  uint8_t NoHelp = 0;
  uint8_t NoClose = 0;
  uint8_t NoClock = 0;
  std::string Title;
  // The screen under the window while it is shown: a block of UiMemList, owned by RunWindow
  // (set when it opens the window, back to null when it closes it).
  Picture* Background = nullptr;
  // Slot 0 is the close box (CloseBox), slots 1..Count the controls.
  std::array<Control, kMaxControls + 1> Controls{};

  Control& CloseBox() { return Controls[0]; }
  const Control& CloseBox() const { return Controls[0]; }
};

struct GroupItem {
  uint16_t X = 0;  // relative to the group
  uint16_t Y = 0;
  std::string Text;         // at most 29 characters
  uint8_t* Flag = nullptr;  // the caller's byte: 0 = marked, anything else = not marked
};

struct Group {
  uint16_t Count = 0;  // items 1..Count
  uint16_t X = 0;      // screen position, recomputed at every draw and run
  uint16_t Y = 0;
  uint16_t W = 0;
  uint16_t H = 0;
  uint16_t RelX = 0;  // position relative to the window
  uint16_t RelY = 0;
  std::string Title;
  // Items[1..Count]; Items[0] is unused so that item numbers index it directly.
  std::array<GroupItem, kMaxGroupItems + 1> Items{};
};

struct ListBox {
  int16_t Selected = 0;  // chosen item, 1-based, relative to Base
  int16_t Top = 0;       // first visible item, 1-based, relative to Base
  uint16_t Base = 0;     // item number of the first item
  int16_t ItemCount = 0;
  uint16_t Parts = 0;
  uint16_t X = 0;  // screen position, recomputed at every draw and run
  uint16_t Y = 0;
  uint16_t W = 0;  // including the scroll bar
  uint16_t H = 0;  // Lines * 10 + 2
  uint16_t Lines = 0;
  uint16_t PageSize = 0;
  uint16_t RelX = 0;
  uint16_t RelY = 0;
  uint8_t Drawn = 0;
  std::string* Result = nullptr;  // receives the chosen item's text (at most 69 characters)
  Control UpButton;
  Control DownButton;
  Control Thumb;
  ItemTextProc ItemText;
  // 1 once a click in a select list's text area chose a row that is shown and exists; 0 when
  // its run starts. Callers that copy the choice themselves test it.
  uint8_t RowChosen = 0;
};

// --- Filling the records (the window, group or list argument comes last) ---

// Sets the title, the position variables, the size and SaveSize, clears NoHelp, NoClose and
// NoClock, sets Count (at most 20) and the draw procedure, and fills slot 0 with the close box.
// Slots 1..count are left as they are; fill each with an Add operation.
void InitWindow(std::string_view title, uint16_t& x, uint16_t& y, uint16_t width, uint16_t height,
                uint16_t count, DrawProc draw_proc, Window& window);
void SetNoHelp(Window& window);
void SetNoClose(Window& window);

void AddButton(uint16_t slot, uint16_t help_topic, uint16_t x, uint16_t y, uint16_t width,
               std::string_view caption, ActionProc callback, Window& window);
// Marks the Button in `slot` as one that repeats while held (Control::Repeats).
void SetRepeats(uint16_t slot, Window& window);
void AddTextField(uint16_t slot, uint16_t help_topic, uint16_t x, uint16_t y, uint16_t width,
                  std::string_view label, std::string& text, Window& window);
void AddSpinner(uint16_t slot, uint16_t help_topic, uint16_t x, uint16_t y, uint16_t width,
                uint16_t min, uint16_t max, std::string_view label, int32_t& value,
                ChangeProc on_change, Window& window);
void AddLabel(uint16_t slot, uint16_t x, uint16_t y, std::string_view text, Window& window);
void AddArea(uint16_t slot, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
             AreaCallback area_callback, Window& window);
// As AddArea with a height of lines * 10 + 2.
void AddAreaLines(uint16_t slot, uint16_t x, uint16_t y, uint16_t width, uint16_t lines,
                  AreaCallback area_callback, Window& window);
void AddHotKey(uint16_t slot, uint16_t key, ActionProc callback, Window& window);

void InitGroup(std::string_view title, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
               uint16_t count, Group& group);
void AddGroupItem(uint16_t index, uint16_t x, uint16_t y, std::string_view text, uint8_t& flag,
                  Group& group);

void InitList(std::string& result, uint16_t x, uint16_t y, uint16_t width, uint16_t lines,
              uint16_t base, int16_t count, ItemTextProc item_text, ListBox& list);

}  // namespace px
