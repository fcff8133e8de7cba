#include "shell/pixtor.h"

#include <algorithm>
#include <utility>

#include "files/data_files.h"
#include "files/file_services.h"
#include "fonts/picture_colour.h"
#include "host/pc/cp866.h"
#include "screen/cursor_shapes.h"
#include "screen/primitives.h"
#include "shell/coordinate_readout.h"
#include "shell/interface_colours.h"
#include "shell/question_frame.h"
#include "shell/screen_under_window.h"
#include "shell/shell_texts.h"
#include "toolkit/help_viewer.h"
#include "toolkit/message_box.h"
#include "toolkit/tracked_memory.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {

namespace {

constexpr std::string_view kInterfaceFont = "px.fnt";
constexpr std::string_view kHelpFile = "px.hlp";
constexpr std::string_view kHelpMarker = "{bend}";
constexpr uint16_t kHelpWidth = 196;
constexpr uint16_t kHelpLines = 15;
constexpr std::string_view kNotBuiltYet = "This window is not built yet.";

// The editing windows as the window table gives them.
struct EditingWindowRow {
  // The position is a pointer to a member, so this constant table can name a settings field
  // without having a settings object; BuildEditingWindow applies it to m_settings.
  EditingWindow which;
  std::string_view title;
  WindowPosition EditorSettings::*position;
  uint16_t width;
  uint16_t height;
  uint16_t count;
};

// RowOf uses the enumerator's value as the index, so the rows have to stand in the order of
// EditingWindow. The same value indexes m_editing_windows and m_modules.
constexpr std::array<EditingWindowRow, 8> kEditingWindows = {{
    {EditingWindow::kEditor, " Editor", &EditorSettings::Cedit, 315, 60, 20},
    {EditingWindow::kBlocks, " Bloks manipulator", &EditorSettings::Cblocks, 315, 39, 13},
    {EditingWindow::kRotate, " Rotate Block", &EditorSettings::Crotmenu, 315, 28, 13},
    {EditingWindow::kReplace, " Colour Replace", &EditorSettings::Crepmenu, 315, 36, 6},
    {EditingWindow::kText, " Text editor", &EditorSettings::Ctext, 265, 82, 11},
    {EditingWindow::kMagnify, " Magnify", &EditorSettings::Cmagmenu, 314, 191, 5},
    {EditingWindow::kPalette, " Palette editor", &EditorSettings::Cpmenu, 265, 82, 10},
    {EditingWindow::kFont, " Font editor", &EditorSettings::Cfont, 200, 100, 10},
}};

const EditingWindowRow& RowOf(EditingWindow which) {
  return kEditingWindows[static_cast<std::size_t>(which)];
}

}  // namespace

// Members are made in the order the class declares them, whatever the order here. The devices and
// fonts have to stay declared before m_tk, which is given references to them.
Pixtor::Pixtor(Host& host, PixtorOptions options)
    : m_host(host),
      m_options(std::move(options)),
      m_vga(&host),
      m_mouse(host),
      m_keyboard(host),
      m_timer(host),
      m_events(m_keyboard, m_mouse),
      m_tk(m_vga, m_mouse, m_keyboard, m_timer, m_events, m_fonts, host),
      m_file_window(*this, m_picture_files, m_palette_files),
      m_help_windows(*this) {
  if (m_options.data_directories) m_tk.DataDirectories = *m_options.data_directories;
}

Pixtor::~Pixtor() {
  // The editing modules go first, while the buffers they point into are still there; then the
  // toolkit's own records and every tracked block, the buffers among them.
  for (auto& module : m_modules) module.reset();
  // A start that stopped before InitToolkit has nothing of the toolkit to take down.
  if (m_toolkit_started) {
    DoneToolkit(m_tk);
    FreeAllTracked(m_tk.UiMemList);
  }
}

int Pixtor::Run(const std::vector<std::string>& args) {
  const int start = SetUp(args);
  if (start != kExitOk) return start;
  return MainLoop();
}

int Pixtor::SetUp(const std::vector<std::string>& args) {
  // The devices' own start: the mouse's click latches; the screen, the font table and the file
  // layers' codes start clear when they are made.
  m_mouse.MouseInit();

  // Every setting at its start value, then the values of the settings file.
  m_settings = EditorSettings{};
  const uint16_t read_code = ReadSettings(m_settings, m_options.settings_file);
  if (read_code != 0) {
    // A file that opened but could not be read is not overwritten at the end: stop here.
    m_host.WriteLine(SettingsReadFailureLine(m_options.settings_file, read_code));
    return kExitFailure;
  }
  m_document.ForeColour = 10;
  m_document.BackColour = 9;
  m_document.MarkSaved();

  const std::string no_screen = SetGraphicsMode(m_vga);
  if (!no_screen.empty()) {
    SetTextMode(m_vga);
    m_host.WriteLine(no_screen);
    return kExitFailure;
  }
  const uint16_t startup = InitToolkit(m_tk, kInterfaceFont);
  m_toolkit_started = true;
  if (startup != kStartupOk) {
    SetTextMode(m_vga);
    m_host.WriteLine(StartupErrorText(m_tk, startup));
    return kExitFailure;
  }
  if (ReserveBuffers(m_tk, m_document.Buffers())) return kExitFailure;

  // The interface palette: the screen's, with the title, face and shadow entries set; the other
  // two palettes start as the screen's too.
  Palette& interface_palette = m_document.InterfacePalette();
  GetDacPalette(m_vga, interface_palette);
  SetPaletteEntry(interface_palette, m_tk.TitleColour, 0, 0, 32);
  SetPaletteEntry(interface_palette, m_tk.FaceColour, 48, 48, 48);
  SetPaletteEntry(interface_palette, m_tk.ShadowColour, 32, 32, 32);
  SetDacPalette(m_vga, interface_palette);
  GetDacPalette(m_vga, m_document.PicturePalette());
  GetDacPalette(m_vga, m_document.BlockPalette());

  FillPicture(m_document.MainPicture(), kMaxPicturePixels, m_tk.TextColour);
  m_document.MainPicture().width = kScreenWidth;
  m_document.MainPicture().height = kScreenHeight;
  FillPicture(m_document.BlockBuffer(), kMaxPicturePixels, m_tk.TextColour);
  m_document.BlockBuffer().width = 20;
  m_document.BlockBuffer().height = 20;
  m_document.FontImage()[0] = 8;
  m_document.FontImage()[1] = 8;

  m_mouse.MouseSetCursor(ArrowCursor);
  BuildWindows();

  m_document.FileName() = std::string(kDefaultPictureName);
  if (args.size() > 1) {
    // Loads and saves go to the named file itself, in its own directory, until the user points
    // the File window elsewhere. The shell gives the name in UTF-8; Pixtor holds it in code
    // page 866.
    const std::string& named = args[1];
    const std::size_t slash = named.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    m_file_window.KeepFileDirectory(NameFromDisk(named.substr(0, name_start)));
    m_document.FileName() = NameFromDisk(named.substr(name_start));
    // The default name greets the user as no name does, unless such a file is there to load.
    if (named != kDefaultPictureName || NameExists(named)) {
      m_file_window.LoadCommand();
    } else {
      Greet();
    }
  } else {
    Greet();
  }
  m_file_window.StartList();
  ShowMainPicture();
  return kExitOk;
}

void Pixtor::Greet() {
  // Alt-X or the desktop window's close button in the greeting means to quit, as it does in
  // every other window.
  m_quit_at_start = m_help_windows.RunAbout() == kResultQuit;
}

int Pixtor::MainLoop() {
  int exit_code = kExitOk;
  if (m_quit_at_start && QuitProcedure(exit_code)) return exit_code;
  do {
    RunWindow(m_tk, m_menu_bar);
  } while (!QuitProcedure(exit_code));
  return exit_code;
}

bool Pixtor::QuitProcedure(int& exit_code) {
  if (!m_document.IsAllSaved()) {
    if (RunWindow(m_tk, m_information) != kResultQuit) return false;
    m_document.MarkSaved();
    m_document.MarkFontSaved();
  }
  SetTextMode(m_vga);
  m_settings.Chelp = {m_tk.Help.X, m_tk.Help.Y};
  const uint16_t write_code = WriteSettings(m_settings, m_options.settings_file);
  exit_code = kExitOk;
  if (write_code != 0) {
    m_host.WriteLine(SettingsWriteFailureLine(m_options.settings_file, write_code));
    exit_code = kExitFailure;
  }
  return true;
}

void Pixtor::BuildWindows() {
  BuildMenuBar();
  m_file_window.Build();
  for (EditingWindow which :
       {EditingWindow::kEditor, EditingWindow::kBlocks, EditingWindow::kRotate,
        EditingWindow::kReplace, EditingWindow::kText}) {
    BuildEditingWindow(which);
  }
  m_help_windows.BuildHelpMenu();
  InitHelp(m_tk, FindDataFile(kHelpFile, m_tk.DataDirectories), kHelpMarker, kHelpWidth, kHelpLines,
           m_tk.Help);
  // Assigned after InitHelp so that the position from the settings is the one that stands.
  m_tk.Help.X = m_settings.Chelp.x;
  m_tk.Help.Y = m_settings.Chelp.y;
  for (EditingWindow which :
       {EditingWindow::kMagnify, EditingWindow::kPalette, EditingWindow::kFont}) {
    BuildEditingWindow(which);
  }
  m_help_windows.BuildAbout();
  m_help_windows.BuildOptions();
  BuildInformationWindow();
}

void Pixtor::BuildMenuBar() {
  Window& w = m_menu_bar;
  InitWindow("              Pixtor Animator", m_settings.Cmain.x, m_settings.Cmain.y, 315, 26, 8,
             NoDraw, w);
  SetNoClose(w);
  // The second number is the help topic, the third the left edge and the fifth the width. Each
  // button starts one pixel past the last: 2 + 27 = 29, so "Edit" starts at 30.
  AddButton(
      1, 240, 2, 13, 27, "File", [this] { return m_file_window.Run(); }, w);
  AddButton(
      2, 262, 30, 13, 27, "Edit", [this] { return RunEditingWindow(EditingWindow::kEditor); }, w);
  AddButton(
      3, 308, 58, 13, 33, "Bloks", [this] { return RunEditingWindow(EditingWindow::kBlocks); }, w);
  AddButton(
      4, 335, 92, 13, 27, "Text", [this] { return RunEditingWindow(EditingWindow::kText); }, w);
  AddButton(
      5, 362, 120, 13, 45, "Palette", [this] { return RunEditingWindow(EditingWindow::kPalette); },
      w);
  AddButton(
      6, 391, 166, 13, 27, "Font", [this] { return RunEditingWindow(EditingWindow::kFont); }, w);
  AddButton(
      7, 409, 194, 13, 45, "Options", [this] { return m_help_windows.RunOptions(); }, w);
  AddButton(
      8, 421, 240, 13, 27, "Help", [this] { return m_help_windows.RunHelpMenu(); }, w);
}

void Pixtor::BuildInformationWindow() {
  Window& w = m_information;
  m_information_x = 50;
  m_information_y = 30;
  InitWindow(" Information", m_information_x, m_information_y, 220, 80, 5, NoDraw, w);
  w.NoClock = 1;
  AddButton(
      1, 1, 39, 65, 51, "Yes", [this] { return InformationYes(); }, w);
  AddButton(
      2, 1, 129, 65, 51, "No", [] { return kResultQuit; }, w);
  AddQuestionFrame(m_tk, w);
  AddLabel(4, 8, 22, Cp866FromUtf8(kNotSavedUtf8), w);
  AddLabel(5, 8, 42, Cp866FromUtf8(kSaveQuestionUtf8), w);
}

uint16_t Pixtor::InformationYes() {
  const uint16_t result = m_file_window.Run();
  // Leaving the File window to quit while the picture or the font is still unsaved asks again:
  // only "No" gives the work up.
  if (result == kResultQuit && !m_document.IsAllSaved()) return kResultStay;
  return result;
}

void Pixtor::BuildEditingWindow(EditingWindow which) {
  const EditingWindowRow& row = RowOf(which);
  const auto index = static_cast<std::size_t>(which);
  Window& w = m_editing_windows[index];
  WindowPosition& position = m_settings.*row.position;
  const auto factory = m_options.editing.find(which);
  // A window that no module fills has no controls to offer.
  const uint16_t count = factory == m_options.editing.end() ? 0 : row.count;
  InitWindow(row.title, position.x, position.y, row.width, row.height, count, NoDraw, w);
  if (factory != m_options.editing.end() && factory->second) {
    m_modules[index] = factory->second(Context(), w);
  }
}

uint16_t Pixtor::RunEditingWindow(EditingWindow which) {
  const auto index = static_cast<std::size_t>(which);
  if (m_modules[index]) return m_modules[index]->Run();
  MessageBox(m_tk, RowOf(which).title, kNotBuiltYet);
  return kResultStay;
}

Window& Pixtor::EditingWindowRecord(EditingWindow which) {
  return m_editing_windows[static_cast<std::size_t>(which)];
}

void Pixtor::StoreScreen() {
  Picture& main = m_document.MainPicture();
  // A smaller picture still shown as the editing windows open it, at the top-left corner of a
  // cleared screen, is the same work in the screen's size: nothing the user did is unsaved.
  bool only_grown = false;
  if (main.width != kScreenWidth || main.height != kScreenHeight) {
    Picture seen = MakePicture();
    seen.width = kScreenWidth;
    seen.height = kScreenHeight;
    std::copy(m_vga.Memory().begin(), m_vga.Memory().end(), seen.pixels.begin());
    only_grown = ShowsPicture(seen, main, m_tk.TextColour);
  }
  const bool changed = StoreScreenInto(m_vga, main) && !only_grown;
  // After F2 the file holds the screen, not the main picture: the work is unsaved as soon as
  // what is stored differs from what F2 wrote, also when the main picture did not change.
  if (m_file_window.HoldsF2Save()) {
    if (!m_file_window.KeepsF2Save(m_document.MainPicture())) m_document.MarkUnsaved();
  } else if (changed) {
    m_document.MarkUnsaved();
  }
}

uint16_t Pixtor::F2Command(const Window& window) {
  Picture seen = MakePicture();
  ScreenUnderWindow(m_vga, window, seen);
  const Picture& main = m_document.MainPicture();
  const bool shows_main = ShowsPicture(seen, main, m_tk.TextColour);
  return m_file_window.F2Command(seen, shows_main ? main : seen);
}

void Pixtor::ShowMainPicture() {
  m_mouse.MouseHide();
  PutImage(m_vga, 0, 0, m_document.MainPicture());
  m_mouse.MouseShow();
}

uint16_t Pixtor::ShowInterfacePalette() {
  SetDacPalette(m_vga, m_document.InterfacePalette());
  return 0;
}

uint16_t Pixtor::ShowPicturePalette() {
  SetDacPalette(m_vga, m_document.PicturePalette());
  return 0;
}

void Pixtor::PickInterfaceColours(const Palette& palette) {
  // The px:: is needed: inside the class the plain name finds this one-argument member, not the
  // free function. The same holds for CoordinateReadout below.
  px::PickInterfaceColours(palette, m_tk);
}

void Pixtor::CoordinateReadout() {
  px::CoordinateReadout(m_tk, m_settings.Printcoord);
}

void Pixtor::ErrorBox(std::string_view text) {
  MessageBox(m_tk, Cp866FromUtf8(kErrorTitleUtf8), text);
}

}  // namespace px
