/*
 * Simulates process snapshots and the process behind each window. A snapshot copies the running
 * list when it is taken and then walks that copy with its own read position. Both snapshot
 * creation and the first read can be made to fail. Windows map to process ids, and ids map to a
 * name and a path. The last setter called for an id decides its name.
 */
#include "platform/sim/SimProcesses.h"

namespace q5::sim {

ProcessSnapshot SimProcesses::CreateProcessSnapshot() {
    // A failing snapshot has value 0, which callers treat as no snapshot; the taken count does not
    // grow.
    if (snapshotFails_) {
        return {};
    }
    // Handles start at 0x100 and grow by 4, so none is 0 and a closed handle is never handed out
    // again.
    const ProcessSnapshot snapshot{nextHandle_};
    nextHandle_ += 4;
    // The list is copied, so a process added later is missing from snapshots taken before.
    snapshots_.emplace(snapshot.value, Snapshot{running_, 0});
    ++taken_;
    return snapshot;
}

bool SimProcesses::Read(ProcessSnapshot snapshot, std::u16string& exeName) {
    const auto it = snapshots_.find(snapshot.value);
    // An unknown or already closed handle reads nothing, just like the end of the list.
    if (it == snapshots_.end() || it->second.next >= it->second.names.size()) {
        return false;
    }
    exeName = it->second.names[it->second.next++];
    return true;
}

bool SimProcesses::Process32FirstW(ProcessSnapshot snapshot, std::u16string& exeName) {
    const auto it = snapshots_.find(snapshot.value);
    // The failure leaves the snapshot open, so the caller still has to close it.
    if (firstEntryFails_ || it == snapshots_.end()) {
        return false;
    }
    // Rewinding makes a second Process32FirstW start over from the first name.
    it->second.next = 0;
    return Read(snapshot, exeName);
}

bool SimProcesses::Process32NextW(ProcessSnapshot snapshot, std::u16string& exeName) {
    return Read(snapshot, exeName);
}

void SimProcesses::CloseSnapshot(ProcessSnapshot snapshot) {
    // Erasing an unknown handle does nothing; OpenSnapshots drops by one only for a handle that is
    // still open.
    snapshots_.erase(snapshot.value);
}

void SimProcesses::SetWindowProcess(WindowHandle window, std::uint32_t processId,
                                    std::u16string exeName) {
    windowProcesses_[window.value] = processId;
    processNames_[processId] = std::move(exeName);
}

void SimProcesses::SetProcessImagePath(std::uint32_t processId, std::u16string path) {
    // The name becomes the path's file name: u"C:\\Tools\\excel.exe" gives u"excel.exe", replacing
    // any name SetWindowProcess gave.
    processNames_[processId] = std::u16string(FileNameOfPath(path));
    processPaths_[processId] = std::move(path);
}

std::uint32_t SimProcesses::GetWindowThreadProcessId(WindowHandle window) {
    const auto found = windowProcesses_.find(window.value);
    return found == windowProcesses_.end() ? 0 : found->second;
}

std::u16string SimProcesses::ExeNameOfProcess(std::uint32_t processId) {
    // The count includes reads of unknown ids, which return empty.
    ++nameReads_;
    const auto found = processNames_.find(processId);
    return found == processNames_.end() ? std::u16string() : found->second;
}

std::u16string SimProcesses::ImagePathOfProcess(std::uint32_t processId) {
    const auto found = processPaths_.find(processId);
    return found == processPaths_.end() ? std::u16string() : found->second;
}

}  // namespace q5::sim
