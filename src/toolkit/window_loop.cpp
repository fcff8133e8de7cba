#include "toolkit/window_loop.h"

#include <algorithm>

#include "screen/coord.h"
#include "screen/primitives.h"
#include "toolkit/buttons.h"
#include "toolkit/held_repeat.h"
#include "toolkit/help_viewer.h"
#include "toolkit/message_box.h"
#include "toolkit/spinner.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"

namespace px {
namespace {

// Strictly inside on all four sides, in unsigned 16-bit arithmetic: a point on the border is out.
bool StrictlyInside(uint16_t px, uint16_t py, uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  return x < px && px < Word(x + w) && y < py && py < Word(y + h);
}

uint16_t WindowX(const Window& w) {
  return *w.PosX;
}

uint16_t WindowY(const Window& w) {
  return *w.PosY;
}

// The last slot the loops over 1..Count visit: Count is a plain field that a caller may write,
// and no count reaches past the 20 slots.
uint16_t LastSlot(const Window& w) {
  return std::min(w.Count, kMaxControls);
}

// A slot the loops over 1..Count may touch: filled by an Add operation.
bool Filled(const Control& c) {
  return c.Kind != ControlKind::None;
}

template <class Proc>
const Proc* CallbackAs(const Control& c) {
  const Proc* proc = std::get_if<Proc>(&c.Callback);
  return proc != nullptr && *proc ? proc : nullptr;
}

// Runs the control in slot c at window position (x, y); the pointer is hidden.
uint16_t RunControl(Toolkit& tk, Control& c, uint16_t x, uint16_t y) {
  const int16_t cx = Coord(x + c.X);
  const int16_t cy = Coord(y + c.Y);
  switch (c.Kind) {
    case ControlKind::Button: {
      DrawButtonDown(tk, cx, cy, c.W, c.Text);
      tk.timer.WaitTicks(1);
      const ActionProc* action = CallbackAs<ActionProc>(c);
      return action != nullptr ? (*action)() : kResultStay;
    }
    case ControlKind::TextField:
      if (c.StrVar == nullptr) return kResultStay;
      return EditText(tk, cx, cy, c.W, c.HelpTopic, *c.StrVar);
    case ControlKind::Spinner: {
      if (c.NumVar == nullptr) return kResultStay;
      const ChangeProc nothing;
      const ChangeProc* change = CallbackAs<ChangeProc>(c);
      return RunSpinner(tk, cx, cy, c.W, c.Min, c.Max, c.HelpTopic, *c.NumVar,
                        change != nullptr ? *change : nothing);
    }
    case ControlKind::Area: {
      const AreaCallback* area = CallbackAs<AreaCallback>(c);
      return area != nullptr ? (*area)(kAreaRun, x, y) : kResultStay;
    }
    default:
      // No kind of control the toolkit knows: nothing to run, the window stays.
      return kResultStay;
  }
}

// Follows the pointer while the left button is held (or keys keep coming), moving the window
// wherever it fits wholly on the screen.
void DragWindow(Toolkit& tk, Window& w, uint16_t grab_x, uint16_t grab_y) {
  // Widths beyond the screen fit nowhere; the limits are formed without wrapping.
  const int32_t max_x = kScreenWidth - int32_t{w.Width};
  const int32_t max_y = kScreenHeight - int32_t{w.Height};
  KeyCode e = NoKey;
  do {
    const uint16_t nx = Word(tk.mouse.MouseX() - grab_x);
    const uint16_t ny = Word(tk.mouse.MouseY() - grab_y);
    if (nx <= max_x && ny <= max_y && (nx != WindowX(w) || ny != WindowY(w))) {
      RestoreBackground(tk, w);
      *w.PosX = nx;
      *w.PosY = ny;
      OpenWindow(tk, w);
    }
    e = tk.events.GetEvent();
  } while (e != NoKey);
}

// The press a window acted on last, and the repeating button it started over, if any.
struct ActedPress {
  uint32_t press = 0;
  uint16_t slot = kNoControl;
  uint32_t since = 0;
  bool delay_over = false;
};

uint16_t RepeatingButtonUnderMouse(Toolkit& tk, Window& w) {
  const uint16_t slot = ControlUnderMouse(tk, w);
  if (slot == kNoControl) return kNoControl;
  const Control& c = w.Controls[slot];
  return c.Kind == ControlKind::Button && c.Repeats != 0 ? slot : kNoControl;
}

// The press acted on is still held over the repeating button it started on, long enough.
bool RepeatDue(Toolkit& tk, Window& w, ActedPress& acted) {
  if (acted.slot == kNoControl || tk.events.LeftPress() == 0) return false;
  if (tk.events.LeftPress() != acted.press || RepeatingButtonUnderMouse(tk, w) != acted.slot) {
    return false;
  }
  // Once the delay is over the clock need not be read again for this press.
  if (!acted.delay_over) {
    acted.delay_over = ElapsedTicks(acted.since, tk.timer.GetTicks()) >= kRepeatDelayTicks;
  }
  return acted.delay_over;
}

void CloseWindow(Toolkit& tk, Window& w, Picture* outer_background) {
  RestoreBackground(tk, w);
  TrackedFree(w.Background, w.SaveSize, tk.UiMemList);
  // A window run again from inside its own run gets its outer background back.
  w.Background = outer_background;
}

}  // namespace

uint16_t RunWindow(Toolkit& tk, Window& w) {
  tk.mouse.MouseShow();
  // A record that InitWindow never filled has nowhere to go.
  if (w.PosX == nullptr || w.PosY == nullptr) return kResultStay;
  // A background larger than the screen cannot be saved: as for no memory, the window is not
  // shown.
  Picture* background = nullptr;
  if (uint32_t{w.Width} * w.Height > kMaxPicturePixels) {
    if (tk.MessageReady) ShowOutOfMemory(tk);
    return kResultStay;
  }
  if (TrackedAlloc(tk, background, w.SaveSize, tk.UiMemList)) return kResultStay;
  Picture* outer_background = w.Background;
  w.Background = background;
  OpenWindow(tk, w);
  w.Drawn = 0;
  // A press carried in from the window that opened this one, or from before, does nothing here.
  const uint32_t opened = tk.events.PressMark();
  ActedPress acted;

  for (;;) {
    const KeyCode e = tk.events.GetEvent();
    switch (e) {
      case KeyAltX:
        CloseWindow(tk, w, outer_background);
        return kResultQuit;
      case KeyEsc:
        if (w.NoClose != 0) break;
        tk.mouse.MouseHide();
        DrawCloseBoxDown(tk, Coord(WindowX(w) + w.CloseBox().X),
                         Coord(WindowY(w) + w.CloseBox().Y));
        tk.timer.WaitTicks(1);
        tk.mouse.MouseShow();
        CloseWindow(tk, w, outer_background);
        return kResultStay;
      case KeyEnter: {
        // Once per press (and once per Enter key); only a repeating button acts again, after a
        // delay, while the press stays on it.
        const bool fresh = tk.events.TakeClick(opened);
        if (fresh) {
          acted = {tk.events.LeftPress(), RepeatingButtonUnderMouse(tk, w), 0, false};
        } else if (!RepeatDue(tk, w, acted)) {
          break;
        }
        const uint16_t r = ActivateUnderMouse(tk, w);
        // The delay counts from the end of the first action: reading the clock is a poll, which
        // must not come between the event and the pointer read it goes with.
        if (fresh && acted.slot != kNoControl) acted.since = tk.timer.GetTicks();
        if (r == kResultQuit) {
          CloseWindow(tk, w, outer_background);
          return kResultQuit;
        }
        if (r == kResultClose) {
          CloseWindow(tk, w, outer_background);
          return kResultStay;
        }
        break;
      }
      case KeyF1:
        if (w.NoHelp == 0) {
          const uint16_t slot = ControlUnderMouse(tk, w);
          if (slot != kNoControl) ShowHelp(tk, w.Controls[slot].HelpTopic, tk.Help);
        }
        break;
      default:
        for (uint16_t i = 1; i <= LastSlot(w); ++i) {
          const Control& c = w.Controls[i];
          if (c.Kind != ControlKind::HotKey || c.Max != e) continue;
          if (const ActionProc* action = CallbackAs<ActionProc>(c)) (*action)();
        }
        if (w.Drawn == 0) {
          tk.mouse.MouseHide();
          DrawWindow(tk, w);
          w.Drawn = 1;
          tk.mouse.MouseShow();
        }
        break;
    }
  }
}

void OpenWindow(Toolkit& tk, Window& w) {
  if (w.Background == nullptr || w.PosX == nullptr || w.PosY == nullptr) return;
  const uint16_t x = WindowX(w);
  const uint16_t y = WindowY(w);
  tk.mouse.MouseHide();
  // The part of the window on the screen is saved; the rest reads as 0 and is never put back.
  // A window so far out that its corners do not order saves nothing.
  w.Background->width = 0;
  w.Background->height = 0;
  GetImage(tk.vga, Coord(x), Coord(y), Coord(x + w.Width - 1u), Coord(y + w.Height - 1u),
           *w.Background);
  DrawWindow(tk, w);
  tk.mouse.MouseShow();
}

void RestoreBackground(Toolkit& tk, Window& w) {
  if (w.Background == nullptr || w.PosX == nullptr || w.PosY == nullptr) return;
  tk.mouse.MouseHide();
  PutImage(tk.vga, Coord(WindowX(w)), Coord(WindowY(w)), *w.Background);
  tk.mouse.MouseShow();
}

void DrawWindow(Toolkit& tk, Window& w) {
  if (w.PosX == nullptr || w.PosY == nullptr) return;
  const uint16_t x = WindowX(w);
  const uint16_t y = WindowY(w);
  DrawWindowFrame(tk, w.Title, Coord(x), Coord(y), w.Width, w.Height);
  if (w.NoClose == 0) DrawCloseBoxUp(tk, Coord(x + w.CloseBox().X), Coord(y + w.CloseBox().Y));
  for (uint16_t i = 1; i <= LastSlot(w); ++i) {
    const Control& c = w.Controls[i];
    const int16_t cx = Coord(x + c.X);
    const int16_t cy = Coord(y + c.Y);
    switch (c.Kind) {
      case ControlKind::Label:
        DrawUiText(tk, cx, cy, tk.TextColour, c.Text);
        break;
      case ControlKind::Button:
        DrawButtonUp(tk, cx, cy, c.W, c.Text);
        break;
      case ControlKind::TextField:
        if (c.StrVar != nullptr) DrawTextField(tk, cx, cy, c.W, c.Text, *c.StrVar);
        break;
      case ControlKind::Spinner:
        if (c.NumVar != nullptr) DrawSpinner(tk, cx, cy, c.W, c.Text, *c.NumVar);
        break;
      case ControlKind::Area:
        if (const AreaCallback* area = CallbackAs<AreaCallback>(c)) (*area)(kAreaDraw, x, y);
        break;
      default:
        break;
    }
  }
  if (w.NoClock == 0) DrawClock(tk, Coord(x + w.Width - 48u), Coord(y + 1u));
  if (w.Draw) w.Draw(x, y, w.Width, w.Height);
}

uint16_t ActivateUnderMouse(Toolkit& tk, Window& w) {
  if (w.PosX == nullptr || w.PosY == nullptr) return kResultStay;
  const uint16_t mx = tk.mouse.MouseX();
  const uint16_t my = tk.mouse.MouseY();
  const uint16_t x = WindowX(w);
  const uint16_t y = WindowY(w);

  const Control& cb = w.CloseBox();
  if (w.NoClose == 0 && StrictlyInside(mx, my, Word(x + cb.X), Word(y + cb.Y), cb.W, cb.H)) {
    tk.mouse.MouseHide();
    DrawCloseBoxDown(tk, Coord(x + cb.X), Coord(y + cb.Y));
    tk.timer.WaitTicks(1);
    w.Drawn = 0;
    tk.mouse.MouseShow();
    return kResultClose;
  }

  for (uint16_t i = 1; i <= LastSlot(w); ++i) {
    Control& c = w.Controls[i];
    if (!Filled(c) || c.Kind == ControlKind::HotKey) continue;
    if (!StrictlyInside(mx, my, Word(x + c.X), Word(y + c.Y), c.W, c.H)) continue;
    tk.mouse.MouseHide();
    const uint16_t r = RunControl(tk, c, x, y);
    tk.mouse.MouseShow();
    w.Drawn = 0;
    return r;
  }

  if (x < mx && mx < Word(x + w.Width) && y < my && my < Word(y + 10u)) {
    DragWindow(tk, w, Word(mx - x), Word(my - y));
  }
  return kResultStay;
}

uint16_t ControlUnderMouse(Toolkit& tk, Window& w) {
  if (w.PosX == nullptr || w.PosY == nullptr) return kNoControl;
  const uint16_t mx = tk.mouse.MouseX();
  const uint16_t my = tk.mouse.MouseY();
  const uint16_t x = WindowX(w);
  const uint16_t y = WindowY(w);
  for (uint16_t i = 1; i <= LastSlot(w); ++i) {
    const Control& c = w.Controls[i];
    if (c.Kind != ControlKind::Button && c.Kind != ControlKind::TextField &&
        c.Kind != ControlKind::Spinner) {
      continue;
    }
    if (StrictlyInside(mx, my, Word(x + c.X), Word(y + c.Y), c.W, c.H)) return i;
  }
  return kNoControl;
}

}  // namespace px
