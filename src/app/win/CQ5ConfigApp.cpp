#include "app/win/CQ5ConfigApp.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <array>

#include "app/ProgramFolder.h"
#include "app/StartGate.h"
#include "platform/win/WinClock.h"
#include "platform/win/WinHandles.h"

namespace q5::win {

CQ5ConfigApp::CQ5ConfigApp() = default;

CQ5ConfigApp::~CQ5ConfigApp() = default;

BOOL CQ5ConfigApp::InitInstance() {
    InitCommonControls();
    Gdiplus::GdiplusStartupInput gdiplus;
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &gdiplus, nullptr);
    if (!FindProgramFolder()) {
        return FALSE;
    }
    LoadLanguage();
    if (!ClaimInstance()) {
        return FALSE;
    }
    RunMainDialog();
    return FALSE;
}

int CQ5ConfigApp::ExitInstance() {
    if (m_instanceLock) {
        ::ReleaseMutex(m_instanceLock);
        ::CloseHandle(m_instanceLock);
        m_instanceLock = nullptr;
    }
    if (m_gdiplusToken) {
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
        m_gdiplusToken = 0;
    }
    return 0;
}

bool CQ5ConfigApp::FindProgramFolder() {
    std::array<wchar_t, kProgramFolderUnits> path{};
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), path.size());
    if (length == 0) {
        return false;
    }
    const std::u16string folder = ProgramFolderOf(
        std::u16string_view(reinterpret_cast<const char16_t*>(path.data()), length));
    m_programFolder.assign(folder.begin(), folder.end());
    return true;
}

void CQ5ConfigApp::LoadLanguage() {
    std::u16string path(m_programFolder.begin(), m_programFolder.end());
    path += LanguageTable::kFileName;
    m_language.Load(path);
}

bool CQ5ConfigApp::ClaimInstance() {
    // Created owned: a start that finds the lock held waits on it, and gets
    // it when this process ends, however it ends. A lock that cannot be had
    // at all (a name taken by an object this process may not open) leaves
    // the title test alone to decide, as without a lock.
    m_instanceLock = ::CreateMutexW(nullptr, TRUE, kInstanceLockName);
    const bool holdsLock = !m_instanceLock || ::GetLastError() != ERROR_ALREADY_EXISTS;
    WinClock clock;
    StartGate gate({[this](std::uint32_t milliseconds) {
                        const DWORD waited = ::WaitForSingleObject(m_instanceLock, milliseconds);
                        return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
                    },
                    [] { return FromHwnd(::FindWindowW(nullptr, kMainWindowTitle)); }},
                   clock);
    switch (gate.Decide(holdsLock)) {
        case StartGate::Outcome::Run:
            return true;
        case StartGate::Outcome::ShowRunning:
            ShowRunningInstance(ToHwnd(gate.running()));
            return false;
        case StartGate::Outcome::Leave:
            return false;
    }
    return false;
}

void CQ5ConfigApp::ShowRunningInstance(HWND running) {
    // This process was started by the user and may bring a window to the
    // front; the running one may not unless it is given that right.
    DWORD runningProcess = 0;
    ::GetWindowThreadProcessId(running, &runningProcess);
    ::AllowSetForegroundWindow(runningProcess);
    ::PostMessageW(running, kShowInstanceMessage, 0, kShowInstanceClick);
}

void CQ5ConfigApp::RunMainDialog() {
    // A language file of an older release lacks the later keys: their
    // English texts fill in.
    TextLookup texts = ProgramTexts(m_language);
    if (m_variant.beforeDialog) {
        m_variant.beforeDialog(m_platform);
    }
    CQ5ConfigDlg dialog(m_platform.platform(), std::move(texts), m_programFolder);
    if (m_variant.configureDialog) {
        m_variant.configureDialog(dialog);
    }
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
}

int RunProgram(CQ5ConfigApp& app) {
    app.InitInstance();
    return app.ExitInstance();
}

}  // namespace q5::win
