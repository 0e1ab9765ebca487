#include "platform/win/LowLevelHookThread.h"

namespace q5::win {

bool LowLevelHookThread::Start(HMODULE module, Hooks hooks) {
    if (m_thread) {
        return true;
    }
    m_module = module;
    m_hooks = hooks;
    m_ready = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!m_ready) {
        return false;
    }
    m_thread = ::CreateThread(nullptr, 0, &LowLevelHookThread::Run, this, 0, &m_threadId);
    if (m_thread) {
        ::WaitForSingleObject(m_ready, kStartTimeoutMs);
    }
    ::CloseHandle(m_ready);
    m_ready = nullptr;
    return m_thread != nullptr;
}

void LowLevelHookThread::Stop() {
    if (!m_thread) {
        return;
    }
    ::PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
    ::WaitForSingleObject(m_thread, kStopTimeoutMs);
    ::CloseHandle(m_thread);
    m_thread = nullptr;
    m_threadId = 0;
}

void LowLevelHookThread::Unhook() {
    if (m_keyboardHook) {
        ::UnhookWindowsHookEx(m_keyboardHook);
        m_keyboardHook = nullptr;
    }
    if (m_mouseHook) {
        ::UnhookWindowsHookEx(m_mouseHook);
        m_mouseHook = nullptr;
    }
}

DWORD WINAPI LowLevelHookThread::Run(void* parameter) {
    auto* self = static_cast<LowLevelHookThread*>(parameter);
    HMODULE pinned = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                         reinterpret_cast<LPCWSTR>(&LowLevelHookThread::Run), &pinned);
    MSG msg;
    ::PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // the thread's queue
    if (self->m_hooks.keyboard) {
        self->m_keyboardHook =
            ::SetWindowsHookExW(WH_KEYBOARD_LL, self->m_hooks.keyboard, self->m_module, 0);
    }
    if (self->m_hooks.mouse) {
        self->m_mouseHook =
            ::SetWindowsHookExW(WH_MOUSE_LL, self->m_hooks.mouse, self->m_module, 0);
    }
    ::SetEvent(self->m_ready);
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&msg);
    }
    self->Unhook();
    ::FreeLibraryAndExitThread(pinned, 0);
    return 0;
}

}  // namespace q5::win
