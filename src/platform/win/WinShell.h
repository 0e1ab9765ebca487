/*
 * The real shell: ShellExecuteW in this process, and the same request made
 * to the desktop's shell (Explorer) through its automation object, found
 * with IShellWindows::FindWindowSW for the desktop and the desktop view's
 * IShellDispatch2.
 */
#pragma once

#include "platform/Shell.h"

namespace q5::win {

class WinShell final : public Shell {
public:
    std::intptr_t ShellExecuteW(WindowHandle owner, std::u16string_view operation,
                                std::u16string_view file, std::u16string_view parameters,
                                std::u16string_view directory, std::int32_t showCommand) override;
    bool ShellExecuteFromDesktop(std::u16string_view operation, std::u16string_view file,
                                 std::int32_t showCommand) override;
};

}  // namespace q5::win
