// Message boxes, the wait pointer, and keeping the windows alive during long work.
#pragma once

#include <functional>
#include <string_view>

void ShowInfoMessage(std::string_view text);

/// Runs the part of a handler that touches the stored files, so that no exception unwinds through
/// Qt. An error ends `work`, is shown with an offer to end the program, and gives false.
bool reportingErrors(const std::function<void()>& work);

class WaitPointer {
public:
    WaitPointer() { show(true); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    ~WaitPointer() { show(false); }

    static void show(bool shown);
};

/// Lets the windows repaint and answer the window manager. Clicks, keys and close requests are
/// dropped rather than kept for later, because some commands delete without asking.
void repaintAndDropInput();
