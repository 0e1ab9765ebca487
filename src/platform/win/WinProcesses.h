/*
 * Process snapshots through the tool-help functions of kernel32, and the
 * executable of a window's process.
 */
#pragma once

#include "platform/Processes.h"

namespace q5::win {

class WinProcesses final : public Processes {
public:
    ProcessSnapshot CreateProcessSnapshot() override;
    bool Process32FirstW(ProcessSnapshot snapshot, std::u16string& exeName) override;
    bool Process32NextW(ProcessSnapshot snapshot, std::u16string& exeName) override;
    void CloseSnapshot(ProcessSnapshot snapshot) override;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window) override;
    std::u16string ExeNameOfProcess(std::uint32_t processId) override;
    std::u16string ImagePathOfProcess(std::uint32_t processId) override;
};

}  // namespace q5::win
