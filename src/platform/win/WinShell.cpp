#include "platform/win/WinShell.h"

#include <windows.h>
// After <windows.h>, which they need.
#include <exdisp.h>
#include <objbase.h>
#include <oleauto.h>
#include <servprov.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <string>

#include "platform/win/HeldInterface.h"
#include "platform/win/WinHandles.h"

namespace q5::win {
namespace {

// A terminated copy, or none for an empty text.
const wchar_t* OrNull(const std::u16string& text) {
    return text.empty() ? nullptr : reinterpret_cast<const wchar_t*>(text.c_str());
}

// COM on the calling thread for the object's life, unless it is already
// initialised (then it is left as it is).
class ComApartment {
public:
    ComApartment() : initialised_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        // Only a successful initialisation (S_OK or S_FALSE) is balanced.
        if (SUCCEEDED(initialised_)) {
            ::CoUninitialize();
        }
    }

private:
    HRESULT initialised_;
};

// A BSTR or a VARIANT that frees what it holds.
class Text {
public:
    explicit Text(std::u16string_view text)
        : value_(::SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                     static_cast<UINT>(text.size()))) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { ::SysFreeString(value_); }
    BSTR get() const { return value_; }

private:
    BSTR value_;
};

VARIANT Integer(LONG value) {
    VARIANT variant;
    ::VariantInit(&variant);
    V_VT(&variant) = VT_I4;
    V_I4(&variant) = value;
    return variant;
}

VARIANT TextVariant(const Text& text) {
    VARIANT variant;
    ::VariantInit(&variant);
    V_VT(&variant) = VT_BSTR;
    V_BSTR(&variant) = text.get();  // still owned by `text`
    return variant;
}

VARIANT Nothing() {
    VARIANT variant;
    ::VariantInit(&variant);
    return variant;
}

// The desktop window's folder view as the running shell shows it; none when
// no shell with a desktop runs in the session.
bool FindDesktopView(HeldInterface<IShellView>& view) {
    HeldInterface<IShellWindows> windows;
    if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER,
                                  IID_IShellWindows, windows.OutVoid()))) {
        return false;
    }
    VARIANT desktopFolder = Integer(CSIDL_DESKTOP);
    VARIANT noRoot = Nothing();
    long desktopWindow = 0;
    HeldInterface<IDispatch> desktop;
    // S_FALSE: there is no desktop window.
    if (windows->FindWindowSW(&desktopFolder, &noRoot, SWC_DESKTOP, &desktopWindow,
                              SWFO_NEEDDISPATCH, desktop.Out()) != S_OK ||
        !desktop) {
        return false;
    }
    HeldInterface<IServiceProvider> services;
    HeldInterface<IShellBrowser> browser;
    return SUCCEEDED(desktop->QueryInterface(IID_IServiceProvider, services.OutVoid())) &&
           SUCCEEDED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                            browser.OutVoid())) &&
           SUCCEEDED(browser->QueryActiveShellView(view.Out())) && view;
}

// The shell's own automation object (Shell.Application) of the process that
// shows the desktop.
bool FindDesktopShell(HeldInterface<IShellDispatch2>& shell) {
    HeldInterface<IShellView> view;
    if (!FindDesktopView(view)) {
        return false;
    }
    HeldInterface<IDispatch> background;
    HeldInterface<IShellFolderViewDual> folderView;
    HeldInterface<IDispatch> application;
    return SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.OutVoid())) &&
           SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.OutVoid())) &&
           SUCCEEDED(folderView->get_Application(application.Out())) && application &&
           SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.OutVoid())) && shell;
}

}  // namespace

std::intptr_t WinShell::ShellExecuteW(WindowHandle owner, std::u16string_view operation,
                                      std::u16string_view file, std::u16string_view parameters,
                                      std::u16string_view directory, std::int32_t showCommand) {
    const std::u16string verb(operation);
    const std::u16string target(file);
    const std::u16string arguments(parameters);
    const std::u16string folder(directory);
    const HINSTANCE result = ::ShellExecuteW(ToHwnd(owner), OrNull(verb),
                                             reinterpret_cast<const wchar_t*>(target.c_str()),
                                             OrNull(arguments), OrNull(folder), showCommand);
    return reinterpret_cast<std::intptr_t>(result);
}

bool WinShell::ShellExecuteFromDesktop(std::u16string_view operation, std::u16string_view file,
                                       std::int32_t showCommand) {
    const ComApartment apartment;
    HeldInterface<IShellDispatch2> shell;
    if (!FindDesktopShell(shell)) {
        return false;
    }
    const Text target(file);
    const Text verb(operation);
    // The shell opens it in its own process, as if the user had asked it,
    // and shows its own message when the target cannot be opened; a failure
    // here means it did not take the request at all.
    return SUCCEEDED(shell->ShellExecute(target.get(), Nothing(), Nothing(), TextVariant(verb),
                                         Integer(showCommand)));
}

}  // namespace q5::win
