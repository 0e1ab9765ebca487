/*
 * Loads the function-menu library from the program folder, resolves its create and destroy
 * exports, and opens the menu through them. Load frees any earlier module first, and keeps nothing
 * unless both exports are found. Open builds the items and the eight image paths for the chosen
 * top, then calls create. Free destroys any menu before unloading, and the destructor frees.
 */
#include "ui/win/MenuLibrary.h"

#include <algorithm>

#include "platform/win/ProgramLibrary.h"
#include "ui/FunctionMenu.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

// The integer arguments and colours the function menu is opened with.
constexpr int kMenuTextIndent = 26;
constexpr int kMenuFlags = 0;
constexpr COLORREF kMenuFrameColour = 0xCDCDCD;
constexpr COLORREF kMenuHighlightColour = 0x3278E8;

std::wstring WithSeparator(std::wstring folder) {
    // Forward slashes become backslashes and a trailing backslash is added: a/b becomes a\b\, and
    // an empty folder stays empty.
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    if (!folder.empty() && folder.back() != L'\\') {
        folder += L'\\';
    }
    return folder;
}

}  // namespace

MenuLibrary::~MenuLibrary() {
    Free();
}

bool MenuLibrary::Load(const std::wstring& programFolder) {
    Free();
    m_module = LoadProgramLibrary(programFolder, kMenuLibraryFileName);
    if (!m_module) {
        return false;
    }
    m_create = LibraryExport<CreateMenuExFn>(m_module, kCreateMenuExName);
    m_destroy = LibraryExport<DestroyMenuExFn>(m_module, kDestroyMenuExName);
    if (!m_create || !m_destroy) {
        Free();
        return false;
    }
    return true;
}

void MenuLibrary::Open(HWND owner, POINT screenPoint, const TextLookup& texts,
                       const std::wstring& programFolder, FunctionMenuTop top) {
    // Without a loaded library, opening does nothing.
    if (!m_create) {
        return;
    }
    const MenuItemArray items = BuildFunctionMenuItems(texts, top);
    const std::wstring folder = WithSeparator(programFolder);
    const auto paths = FunctionMenuImagePaths(FromWide(folder.c_str()));
    // The point is in screen coordinates, and the item count comes from the chosen top.
    m_create(owner, kMenuTextIndent, &screenPoint, kMenuFlags, kMenuFrameColour,
             kMenuHighlightColour, Wide(paths[0]), Wide(paths[1]), Wide(paths[2]), Wide(paths[3]),
             Wide(paths[4]), Wide(paths[5]), Wide(paths[6]), Wide(paths[7]), items.data(),
             static_cast<int>(FunctionMenuItemCount(top)));
}

void MenuLibrary::Destroy() {
    if (m_destroy) {
        m_destroy();
    }
}

void MenuLibrary::Free() {
    if (!m_module) {
        return;
    }
    // The menu is destroyed while its code is still loaded; the pointers are then cleared so Open
    // and Destroy do nothing afterwards.
    Destroy();
    ::FreeLibrary(m_module);
    m_module = nullptr;
    m_create = nullptr;
    m_destroy = nullptr;
}

void ShowFunctionMenu(MenuLibrary& menu, CWnd& dialog, const TextLookup& texts,
                      const std::wstring& programFolder, FunctionMenuTop top) {
    // The menu's place is a fixed point of the dialog's client area, turned into screen
    // coordinates.
    POINT point = kFunctionMenuClientPoint;
    ::ClientToScreen(dialog.GetSafeHwnd(), &point);
    menu.Open(dialog.GetSafeHwnd(), point, texts, programFolder, top);
}

}  // namespace q5::win
