/*
 * q5_window_probe TITLE visible|hidden|stays-hidden [MS]: waits up to MS
 * milliseconds (default 10000) until a top-level window titled TITLE exists
 * in the given state; stays-hidden then watches it for five seconds more, in
 * which it must never show. Exits 0 when it does, 1 when the time runs out
 * or the window showed (printing what it saw last), 2 on bad arguments. The
 * installer's test uses it to watch the installed program from outside.
 */
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string_view>

namespace {

constexpr DWORD kDefaultWaitMs = 10000;
constexpr DWORD kPollMs = 50;
constexpr DWORD kWatchHiddenMs = 5000;

const char* Seen(HWND window) {
    if (window == nullptr) {
        return "absent";
    }
    return ::IsWindowVisible(window) ? "visible" : "hidden";
}

// Watches a hidden window: 0 when it never showed, 1 when it did.
int StaysHidden(HWND window) {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kWatchHiddenMs) {
        if (::IsWindowVisible(window)) {
            std::puts("q5_window_probe: the hidden window showed");
            return 1;
        }
        ::Sleep(kPollMs);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
    if (argc < 3 || argc > 4) {
        std::fputs("usage: q5_window_probe TITLE visible|hidden|stays-hidden [MS]\n", stderr);
        return 2;
    }
    const std::wstring_view wanted = argv[2];
    const bool staysHidden = wanted == L"stays-hidden";
    if (wanted != L"visible" && wanted != L"hidden" && !staysHidden) {
        std::fputs("q5_window_probe: the state is visible, hidden or stays-hidden\n", stderr);
        return 2;
    }
    const DWORD waitMs =
        argc == 4 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : kDefaultWaitMs;
    const bool wantVisible = wanted == L"visible";
    const DWORD start = ::GetTickCount();
    HWND window = nullptr;
    for (;;) {
        window = ::FindWindowW(nullptr, argv[1]);
        if (window != nullptr && (::IsWindowVisible(window) != FALSE) == wantVisible) {
            return staysHidden ? StaysHidden(window) : 0;
        }
        if (::GetTickCount() - start >= waitMs) {
            break;
        }
        ::Sleep(kPollMs);
    }
    std::printf("q5_window_probe: the window is %s\n", Seen(window));
    return 1;
}
