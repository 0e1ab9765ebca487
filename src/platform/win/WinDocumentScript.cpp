/*
 * Scrolls the HTML document of a window through that document's script window. ScrollBy sets up
 * COM and loads oleacc around ScrollWithLibrary. ScrollWithLibrary sends the registered
 * WM_HTML_GETOBJECT message and turns the answer into an IHTMLDocument with ObjectFromLresult. It
 * then reaches the IHTMLWindow2 behind the document's script and calls scrollBy. The result names
 * the first step that failed, or kScrolled.
 */
#include "platform/win/WinDocumentScript.h"

#include <windows.h>
// After <windows.h>, which they need.
#include <mshtml.h>
#include <objbase.h>

#include <string>

#include "platform/win/HeldInterface.h"
#include "platform/win/SystemLibrary.h"

namespace q5::win {
namespace {

using ObjectFromLresultEntry = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);

}  // namespace

DocumentScrollResult WinDocumentScript::ScrollBy(WindowHandle window, std::int32_t dx,
                                                 std::int32_t dy) {
    // COM must be initialised on this thread for ObjectFromLresult to hand back a usable document
    // interface.
    const HRESULT initialised = ::CoInitialize(nullptr);
    const std::wstring path = SystemLibraryPath(L"OLEACC.DLL");
    const HMODULE library = path.empty() ? nullptr : ::LoadLibraryW(path.c_str());
    DocumentScrollResult result = DocumentScrollResult::kNoLibrary;
    if (library) {
        // The library is freed only after ScrollWithLibrary returns, so none of the entry points
        // or interfaces it used outlive it.
        result = ScrollWithLibrary(library, window, dx, dy);
        ::FreeLibrary(library);
    }
    // Only a successful initialisation (S_OK or S_FALSE) is balanced.
    if (SUCCEEDED(initialised)) {
        ::CoUninitialize();
    }
    return result;
}

DocumentScrollResult WinDocumentScript::ScrollWithLibrary(void* library, WindowHandle window,
                                                          std::int32_t dx, std::int32_t dy) {
    const std::uint32_t request = messages_.RegisterWindowMessageW(u"WM_HTML_GETOBJECT");
    std::uintptr_t answer = 0;
    // answer starts at 0, so a window that does not reply leaves ObjectFromLresult a zero result,
    // which ends in kNoDocument.
    messages_.SendMessageTimeoutW(window, request, 0, 0, kSmtoAbortIfHung, kRequestTimeoutMs,
                                  answer);
    const auto objectFromLresult = reinterpret_cast<ObjectFromLresultEntry>(reinterpret_cast<void*>(
        ::GetProcAddress(static_cast<HMODULE>(library), "ObjectFromLresult")));
    if (!objectFromLresult) {
        return DocumentScrollResult::kNoDocument;
    }
    HeldInterface<IHTMLDocument> document;
    // A success that still leaves the pointer null is treated as no document.
    if (FAILED(objectFromLresult(static_cast<LRESULT>(answer), IID_IHTMLDocument, 0,
                                 reinterpret_cast<void**>(document.Out()))) ||
        !document) {
        return DocumentScrollResult::kNoDocument;
    }
    HeldInterface<IDispatch> script;
    if (FAILED(document->get_Script(script.Out())) || !script) {
        return DocumentScrollResult::kNoScriptWindow;
    }
    HeldInterface<IHTMLWindow2> scriptWindow;
    if (FAILED(script->QueryInterface(IID_IHTMLWindow2,
                                      reinterpret_cast<void**>(scriptWindow.Out()))) ||
        !scriptWindow) {
        return DocumentScrollResult::kNoScriptWindow;
    }
    // Only S_OK counts as scrolled; S_FALSE and errors both give kScrollFailed.
    return scriptWindow->scrollBy(dx, dy) == S_OK ? DocumentScrollResult::kScrolled
                                                  : DocumentScrollResult::kScrollFailed;
}

}  // namespace q5::win
