// The end-to-end tests' eyes and hands inside Wine: reads one command a line on standard
// input and answers each with one line of JSON on standard output.
//   find TITLE            the first top-level window with this exact title, and how many there are
//   state HWND            rectangles, styles, layering, focus and child windows
//   close HWND            posts WM_CLOSE
//   closebox HWND         posts what the close box sends: WM_SYSCOMMAND with SC_CLOSE
//   closebutton HWND      where the caption's close button lies on the screen, and the hit test there
//   command HWND ID       posts WM_COMMAND with the control ID (a message box's button)
//   place HWND X Y W H    moves and sizes the window so that its client area is W x H at X, Y
//   cover HWND MS         puts a topmost window of ours at the top and waits up to MS for HWND to be above it
//   minimize HWND         minimises the window, as its minimise box does
//   restore HWND          restores a minimised window, as a click on its icon does
//   quit                  ends the probe
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "close_button.h"
#include "cover_window.h"
#include "json_writer.h"
#include "text.h"
#include "window_state.h"

namespace probe {
namespace {

HWND ReadHandle(std::istringstream& words) {
    long long number = 0;
    words >> number;
    return reinterpret_cast<HWND>(static_cast<intptr_t>(number));
}

struct TitleSearch {
    std::wstring title;
    HWND first = nullptr;
    int count = 0;
};

BOOL CALLBACK CountTitled(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<TitleSearch*>(context);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (search->title == title) {
        if (!search->first) search->first = window;
        ++search->count;
    }
    return TRUE;
}

std::string Find(const std::string& title) {
    TitleSearch search{Widen(title)};
    EnumWindows(CountTitled, reinterpret_cast<LPARAM>(&search));
    JsonWriter json;
    json.BeginObject()
        .Field("hwnd", static_cast<int64_t>(reinterpret_cast<intptr_t>(search.first)))
        .Field("count", static_cast<int64_t>(search.count))
        .EndObject();
    return json.Text();
}

std::string Place(HWND window, int x, int y, int width, int height) {
    RECT frame{x, y, x + width, y + height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    bool done = SetWindowPos(window, nullptr, frame.left, frame.top, frame.right - frame.left,
                             frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
    return JsonWriter().BeginObject().Field("ok", done).EndObject().Text();
}

std::string Answer(const std::string& line, bool& quit) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "find") {
        std::string title;
        std::getline(words >> std::ws, title);
        return Find(title);
    }
    if (verb == "state") return DescribeWindow(ReadHandle(words));
    if (verb == "close") {
        bool posted = PostMessageW(ReadHandle(words), WM_CLOSE, 0, 0) != FALSE;
        return JsonWriter().BeginObject().Field("ok", posted).EndObject().Text();
    }
    if (verb == "closebox") {
        bool posted = PostMessageW(ReadHandle(words), WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
        return JsonWriter().BeginObject().Field("ok", posted).EndObject().Text();
    }
    if (verb == "closebutton") return DescribeCloseButton(ReadHandle(words));
    if (verb == "command") {
        HWND window = ReadHandle(words);
        int id = 0;
        words >> id;
        bool posted = PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0) != FALSE;
        return JsonWriter().BeginObject().Field("ok", posted).EndObject().Text();
    }
    if (verb == "place") {
        HWND window = ReadHandle(words);
        int x = 0, y = 0, width = 0, height = 0;
        words >> x >> y >> width >> height;
        return Place(window, x, y, width, height);
    }
    if (verb == "cover") {
        HWND window = ReadHandle(words);
        DWORD timeoutMs = 0;
        words >> timeoutMs;
        return CoverAndWait(window, timeoutMs);
    }
    if (verb == "minimize" || verb == "restore") {
        // ShowWindow answers whether the window was visible before, which says nothing here.
        HWND window = ReadHandle(words);
        ShowWindow(window, verb == "minimize" ? SW_MINIMIZE : SW_RESTORE);
        return JsonWriter().BeginObject().Field("ok", IsWindow(window) != FALSE).EndObject().Text();
    }
    if (verb == "terminate") {
        // Asks the window's thread to quit, which the framework raises as AppTerminate.
        const DWORD thread = GetWindowThreadProcessId(ReadHandle(words), nullptr);
        const bool posted = thread && PostThreadMessageW(thread, WM_QUIT, 0, 0);
        return JsonWriter().BeginObject().Field("ok", posted).EndObject().Text();
    }
    if (verb == "quit") {
        quit = true;
        return JsonWriter().BeginObject().Field("ok", true).EndObject().Text();
    }
    return JsonWriter().BeginObject().Field("error", "unknown command: " + verb).EndObject().Text();
}

}  // namespace
}  // namespace probe

int main() {
    std::string line;
    bool quit = false;
    while (!quit && std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string answer = probe::Answer(line, quit);
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return 0;
}
