/*
 * A thread of its own for low-level input hooks. Windows calls a low-level
 * hook on the thread that set it, and every input of the desktop waits for
 * that call; a window thread busy with other work (a macro's pauses) would
 * stall the whole desktop and have the hook removed without notice once
 * LowLevelHooksTimeout passes. This thread only pumps messages, so a hook
 * procedure runs at once; it must decide quickly and hand any further work
 * to a window by posting a message.
 *
 * The thread keeps its library loaded while it runs (a FreeLibrary cannot
 * unload code that a hook still calls) and leaves through
 * FreeLibraryAndExitThread.
 */
#pragma once

#include <windows.h>

namespace q5::win {

class LowLevelHookThread {
public:
    struct Hooks {
        HOOKPROC keyboard = nullptr;  // WH_KEYBOARD_LL, or none
        HOOKPROC mouse = nullptr;     // WH_MOUSE_LL, or none
    };

    LowLevelHookThread() = default;
    LowLevelHookThread(const LowLevelHookThread&) = delete;
    LowLevelHookThread& operator=(const LowLevelHookThread&) = delete;
    // Does not stop the thread: a library's globals end in its process
    // detach, where no thread may be waited for. Call Stop before.
    ~LowLevelHookThread() = default;

    // Starts the thread, which sets the hooks of `module`; returns once
    // they are set (or the start timed out). False when no thread started.
    bool Start(HMODULE module, Hooks hooks);
    // Ends the thread, which takes its hooks off first; waits a bounded time.
    void Stop();
    // Takes the hooks off from any thread, for a library's process detach,
    // where the thread can neither be waited for nor run again.
    void Unhook();
    bool Running() const { return m_thread != nullptr; }

private:
    static DWORD WINAPI Run(void* self);

    static constexpr DWORD kStartTimeoutMs = 5000;
    static constexpr DWORD kStopTimeoutMs = 5000;

    HMODULE m_module = nullptr;
    Hooks m_hooks;
    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HANDLE m_ready = nullptr;
    // Set by the hook thread; read by Unhook.
    HHOOK m_keyboardHook = nullptr;
    HHOOK m_mouseHook = nullptr;
};

}  // namespace q5::win
