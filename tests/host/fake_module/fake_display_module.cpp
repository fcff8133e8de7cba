// A display module for the loader's tests: it opens no window and logs every call it gets, so a
// test can see what DisplayModuleHost hands to its backend and in which order. Built twice: once
// as it should be, once claiming another version of the table.

#include <cstdio>
#include <cstring>
#include <string>

#include "host/display_module.h"

#ifndef FAKE_MODULE_VERSION
#define FAKE_MODULE_VERSION kDisplayModuleVersion
#endif

namespace {

// The log outlives every backend the module makes, so a test reads it after the host is gone.
// It is the module's only state, and only tests load this module.
std::string& Log() {
  static std::string log;
  return log;
}

void Note(const std::string& line) {
  Log() += line;
  Log() += '\n';
}

struct FakeHost {
  std::string title;
  int keys_read = 0;
};

FakeHost& HostOf(void* host) {
  return *static_cast<FakeHost*>(host);
}

void* Create(const char* title, int scale, int aspect, int renderer) {
  Note("create " + std::string(title) + " " + std::to_string(scale) + " " + std::to_string(aspect) +
       " " + std::to_string(renderer));
  return new FakeHost{title};
}

void Destroy(void* host) {
  Note("destroy");
  delete static_cast<FakeHost*>(host);
}

void AttachScreen(void*, const uint8_t* screen, const uint8_t* dac) {
  Note("attach " + std::to_string(screen != nullptr ? screen[0] : -1) + " " +
       std::to_string(dac != nullptr ? dac[0] : -1));
}

// A title of "fail" stands for a desktop that refuses the window.
void DetachScreen(void*, const uint8_t* screen) {
  Note("detach " + std::to_string(screen[0]));
}

int EnterGraphicsMode(void* host, char* reason, size_t reason_size) {
  Note("enter");
  if (HostOf(host).title != "fail") return 1;
  std::snprintf(reason, reason_size, "%s", "fake: the desktop said no");
  return 0;
}

void LeaveGraphicsMode(void*) {
  Note("leave");
}

void SetWindowTitle(void* host, const char* title, size_t length) {
  HostOf(host).title.assign(title, length);
  Note("title " + HostOf(host).title);
}

int MouseDriverPresent(void*) {
  Note("driver");
  return 1;
}

void ReadMouse(void*, uint16_t* buttons, uint16_t* x, uint16_t* y) {
  Note("mouse");
  *buttons = 2;
  *x = 639;
  *y = 199;
}

// Answers differently from ReadMouse, so a test tells which one was called.
void PeekMouse(void*, uint16_t* buttons, uint16_t* x, uint16_t* y) {
  Note("peek");
  *buttons = 1;
  *x = 320;
  *y = 100;
}

void SetMousePosition(void*, uint16_t x640, uint16_t y) {
  Note("move " + std::to_string(x640) + " " + std::to_string(y));
}

void SetPointerShape(void*, const uint16_t* screen_mask, const uint16_t* cursor_mask) {
  Note("shape " + std::to_string(screen_mask[0]) + " " + std::to_string(cursor_mask[15]));
}

void SetPointerVisible(void*, int visible) {
  Note("visible " + std::to_string(visible));
}

// Gives the bytes of Enter, then nothing.
int ReadKeyByte(void* host) {
  Note("key");
  return HostOf(host).keys_read++ == 0 ? 13 : -1;
}

uint32_t GetTicks(void*) {
  Note("ticks");
  return 1234;
}

void WaitTickChange(void*, uint32_t last) {
  Note("wait " + std::to_string(last));
}

void GetTimeOfDay(void*, uint8_t* hour, uint8_t* minute) {
  Note("time");
  *hour = 23;
  *minute = 59;
}

void WriteLine(void*, const char* line, size_t length) {
  Note("line " + std::string(line, length));
}

int PollConsoleLine(void*) {
  Note("console");
  return 1;
}

uint64_t FrameNumber(void*) {
  Note("frame");
  return 77;
}

constexpr PxDisplayModule kModule = {
    FAKE_MODULE_VERSION,
    sizeof(PxDisplayModule),
    Create,
    Destroy,
    AttachScreen,
    DetachScreen,
    EnterGraphicsMode,
    LeaveGraphicsMode,
    SetWindowTitle,
    MouseDriverPresent,
    ReadMouse,
    PeekMouse,
    SetMousePosition,
    SetPointerShape,
    SetPointerVisible,
    ReadKeyByte,
    GetTicks,
    WaitTickChange,
    GetTimeOfDay,
    WriteLine,
    PollConsoleLine,
    FrameNumber,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const PxDisplayModule* PxDisplayModuleTable() {
  return &kModule;
}

// The log so far, and it starts again empty.
extern "C" __attribute__((visibility("default"))) void FakeDisplayModuleTakeLog(char* out,
                                                                                size_t size) {
  std::snprintf(out, size, "%s", Log().c_str());
  Log().clear();
}
