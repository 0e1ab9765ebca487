#include "device/CUSBDriver.h"

#include <optional>

#include "device/DeviceEvent.h"
#include "device/DriverProtocol.h"
#include "device/KeyTable.h"

namespace q5 {
namespace {

constexpr Point kHiddenWindowPosition{1, 1};
constexpr std::int32_t kHiddenWindowSize = 1;

}  // namespace

CUSBDriver::~CUSBDriver() {
    if (StopDriverThread()) {
        std::lock_guard closing(link_->fetchMutex);
        CloseDeviceLocked();
        if (link_->semaphore) {
            platform_.threads.CloseHandle(link_->semaphore);
        }
    }
    if (hiddenWindow_) {
        platform_.windowCreation.DestroyWindow(hiddenWindow_);
    }
}

bool CUSBDriver::StartDriverThread(WindowHandle window) {
    if (thread_) {
        return true;
    }
    WorkerLink& link = *link_;
    link.target = window;
    link.semaphore = platform_.threads.CreateSemaphoreW(0, kDriverSemaphoreMaximum);
    if (!link.semaphore) {
        return false;
    }
    thread_ = platform_.threads.CreateThread(kDriverThreadStackSize,
                                             [shared = link_] { RunWorker(*shared); });
    if (!thread_) {
        // No worker waits on the semaphore: keep none, so no device is
        // opened with it and a later start begins afresh.
        platform_.threads.CloseHandle(link.semaphore);
        link.semaphore = {};
        link.target = {};
        return false;
    }
    platform_.windowCreation.RegisterClassW(kDriverWindowClass);
    hiddenWindow_ = platform_.windowCreation.CreateWindowExW(
        0, kDriverWindowClass, kDriverWindowName, kWsPopup, kHiddenWindowPosition,
        kHiddenWindowSize, kHiddenWindowSize);
    return true;
}

bool CUSBDriver::OpenDevice() {
    // The worker fetches under the same lock, so it never uses the handle
    // being closed, and a release the driver gives for an event queued while
    // the new handle is being registered is fetched through that handle once
    // it is published, instead of being consumed while there is none.
    std::lock_guard replacing(link_->fetchMutex);
    CloseDeviceLocked();
    if (!link_->semaphore) {
        return false;
    }
    const KernelHandle device = platform_.deviceIo.CreateFileW(
        kDriverDevicePath, kGenericRead | kGenericWrite, kFileShareRead, kOpenExisting, 0);
    if (!device) {
        return false;
    }
    // Handle values fit in 32 bits on every Windows, which is what the
    // driver's field holds.
    const auto semaphoreValue = static_cast<std::uint32_t>(link_->semaphore.value);
    if (!SendCommand(device, DriverCommand::Register(semaphoreValue))) {
        platform_.deviceIo.CloseHandle(device);
        return false;
    }
    link_->device.store(device.value, std::memory_order_release);
    return true;
}

bool CUSBDriver::SendButtonMask(std::uint32_t mask) {
    const KernelHandle device = CurrentDevice();
    return device && SendCommand(device, DriverCommand::ButtonMask(mask));
}

bool CUSBDriver::UpdateKeyList(std::uint8_t key, std::uint8_t modifiers, bool enable) {
    const KernelHandle device = CurrentDevice();
    if (!device) {
        return false;
    }
    const std::uint32_t value = KeyCombinationValue(key, modifiers);
    if (enable) {
        if (!keyList_.Add(value)) {
            return false;
        }
    } else {
        keyList_.Remove(value);
    }
    return SendCommand(device, DriverCommand::KeyListCommand(keyList_.entries()));
}

bool CUSBDriver::IsDeviceOpen() const {
    return static_cast<bool>(CurrentDevice());
}

KernelHandle CUSBDriver::CurrentDevice() const {
    return KernelHandle{link_->device.load(std::memory_order_acquire)};
}

bool CUSBDriver::SendCommand(KernelHandle device, const DriverCommand& command) {
    return platform_.deviceIo.DeviceIoControl(device, kIoctlSendCommand, command.bytes(), {},
                                              nullptr);
}

void CUSBDriver::CloseDeviceLocked() {
    const KernelHandle old{link_->device.exchange(0, std::memory_order_acq_rel)};
    if (old) {
        platform_.deviceIo.CloseHandle(old);
    }
}

void CUSBDriver::RunWorker(WorkerLink& link) {
    DeviceEvent event = DeviceEvent::ForFetch();
    for (;;) {
        if (link.platform.threads.WaitForSingleObject(link.semaphore, kInfinite) != kWaitObject0 ||
            link.stopping.load(std::memory_order_acquire)) {
            return;
        }
        std::optional<std::uint32_t> code;
        {
            std::lock_guard fetching(link.fetchMutex);
            const KernelHandle device{link.device.load(std::memory_order_acquire)};
            // A fetch that succeeds without writing the buffer must give no
            // event, not the previous one again.
            event.setEventCode(0);
            if (device && link.platform.deviceIo.DeviceIoControl(
                              device, kIoctlFetchEvent, event.bytes(), event.bytes(), nullptr)) {
                code = event.eventCode();
            }
        }
        // A fetch that ends after closing gave up on the worker posts
        // nothing: the window may be gone.
        if (link.stopping.load(std::memory_order_acquire)) {
            return;
        }
        if (code && link.target) {
            link.platform.posting.PostMessageW(link.target, kDriverEventMessage, *code, 0);
        }
    }
}

bool CUSBDriver::StopDriverThread() {
    if (!thread_) {
        return true;
    }
    link_->stopping.store(true, std::memory_order_release);
    // At the maximum count the release fails, but then the worker wakes
    // anyway.
    platform_.threads.ReleaseSemaphore(link_->semaphore, 1);
    const bool ended =
        platform_.threads.WaitForSingleObject(thread_, kDriverWorkerStopTimeoutMs) == kWaitObject0;
    platform_.threads.CloseHandle(thread_);
    thread_ = {};
    return ended;
}

}  // namespace q5
