// Measures the time from the receiver's release of the semaphore to the
// posted driver event being handled by a window, through the real channel
// code, semaphore, worker thread and PostMessageW, with the simulated
// receiver in place of the driver. Each road is run twice:
//   paced: one event at a time, the next after the previous was handled;
//   burst: every event queued at once (the latency then includes waiting
//          behind the earlier events).
// Five roads, in one run:
//   bare:    a semaphore released by a thread, a worker that waits on it and
//            posts a message, a window that handles it (the floor any channel
//            of this shape stands on);
//   channel: our driver channel, as above; printed with its ratio to bare;
//   bare gesture: the bare road whose window sends the four key events of
//            Ctrl+C as the executor sends them, up to the last one seen by a
//            low-level keyboard hook on a thread of its own (the hook
//            swallows the keys);
//   gesture: the whole road of one gesture, paced: release, worker, 0x7EB,
//            the dispatcher, the executor performing slot 0's Ctrl+C, up to
//            the chord's last key seen by the same hook; printed with what it
//            adds to the bare gesture;
//   gesture with applications: the same road with 32 applications that
//            have functions of their own, this benchmark's executable among
//            them (its slot 0 copies as well), so that every gesture asks
//            for the program in front; printed as its ratio to the gesture
//            without applications, measured in the same turns.
// Prints the median and the 99th percentile of each run in microseconds.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/GestureEngine.h"
#include "device/CUSBDriver.h"
#include "device/DriverProtocol.h"
#include "model/AppFunctions.h"
#include "model/GestureDispatcher.h"
#include "model/SettingsStore.h"
#include "platform/sim/SimReceiver.h"
#include "platform/win/WinPlatform.h"

namespace {

constexpr wchar_t kWindowClass[] = L"Q5DeviceLatency";
constexpr std::uint32_t kDefaultEvents = 5000;
constexpr UINT kBareMessage = WM_APP + 1;
constexpr int kGestureSlot = 0;
constexpr int kApplications = 32;

struct Stats {
    double median = 0;
    double p99 = 0;
};

struct Run {
    std::vector<LONGLONG> released;
    std::vector<LONGLONG> handled;
    std::atomic<std::uint32_t> handledCount{0};
    std::uint32_t events = 0;
    HANDLE handledEvent = nullptr;
    DWORD loopThread = 0;
};

Run* g_run = nullptr;
q5::GestureEngine* g_engine = nullptr;  // set while the gesture road runs
bool g_bareChord = false;               // set while the bare gesture road runs

LONGLONG Now() {
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// The bare gesture's last step: the four key events of Ctrl+C, with the
// flags the executor gives a chord.
void SendBareChord() {
    constexpr BYTE kLetterC = 'C';
    ::keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY, 0);
    ::keybd_event(kLetterC, 0, KEYEVENTF_EXTENDEDKEY, 0);
    ::keybd_event(kLetterC, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    ::keybd_event(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

// Marks the next event of the run handled; callable from any thread.
void Handled() {
    Run& run = *g_run;
    const std::uint32_t index = run.handledCount.load();
    if (index >= run.events) {
        return;
    }
    run.handled[index] = Now();
    if (++run.handledCount == run.events) {
        ::PostThreadMessageW(run.loopThread, WM_QUIT, 0, 0);
    }
    ::SetEvent(run.handledEvent);
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_run != nullptr && (message == q5::kDriverEventMessage || message == kBareMessage)) {
        if (g_engine != nullptr) {
            g_engine->OnDeviceEvent(static_cast<std::uint32_t>(wParam));
        } else if (g_bareChord) {
            SendBareChord();
        } else {
            Handled();
        }
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// The chord's last key, Ctrl released, ends one gesture.
LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code != HC_ACTION) {
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (g_run != nullptr && key->vkCode == VK_CONTROL && (key->flags & LLKHF_UP) != 0) {
        Handled();
    }
    return 1;
}

std::atomic<bool> g_hookReady{false};

DWORD WINAPI HookThread(LPVOID) {
    MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // create the queue
    HHOOK hook = ::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, ::GetModuleHandleW(nullptr), 0);
    if (hook == nullptr) {
        std::fprintf(stderr, "cannot install the keyboard hook\n");
        std::exit(1);
    }
    g_hookReady = true;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&msg);
    }
    ::UnhookWindowsHookEx(hook);
    return 0;
}

using Release = std::function<bool(std::uint32_t index)>;

struct Feed {
    Release release;
    Run* run;
    bool paced;
};

DWORD WINAPI Feeder(LPVOID parameter) {
    const Feed& feed = *static_cast<Feed*>(parameter);
    for (std::uint32_t i = 0; i < feed.run->events; ++i) {
        feed.run->released[i] = Now();
        if (!feed.release(i)) {
            std::fprintf(stderr, "event %u refused\n", i);
            std::exit(1);
        }
        if (feed.paced) {
            while (feed.run->handledCount.load() <= i) {
                ::WaitForSingleObject(feed.run->handledEvent, 100);
            }
        }
    }
    return 0;
}

Stats StatsOf(std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    return Stats{micros[micros.size() / 2],
                 micros[std::min(micros.size() - 1, micros.size() * 99 / 100)]};
}

Stats Report(const char* name, const Run& run, std::vector<double>* pool) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    std::vector<double> micros;
    for (std::uint32_t i = 0; i < run.events; ++i) {
        micros.push_back(static_cast<double>(run.handled[i] - run.released[i]) * 1e6 /
                         static_cast<double>(frequency.QuadPart));
    }
    if (pool != nullptr) {
        pool->insert(pool->end(), micros.begin(), micros.end());
    }
    const Stats stats = StatsOf(micros);
    const double totalMs = static_cast<double>(run.handled.back() - run.released.front()) * 1e3 /
                           static_cast<double>(frequency.QuadPart);
    std::printf("%-14s events=%u median=%.1f us p99=%.1f us max=%.1f us total=%.1f ms\n", name,
                run.events, stats.median, stats.p99, micros.back(), totalMs);
    return stats;
}

// Feeds `events` releases and runs the message loop until all were handled.
// `pool`, where given, collects every event's latency.
Stats Measure(const char* name, const Release& release, std::uint32_t events, bool paced,
              std::vector<double>* pool = nullptr) {
    Run run;
    run.events = events;
    run.released.assign(events, 0);
    run.handled.assign(events, 0);
    run.handledEvent = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    run.loopThread = ::GetCurrentThreadId();
    g_run = &run;
    Feed feed{release, &run, paced};
    HANDLE feeder = ::CreateThread(nullptr, 0, Feeder, &feed, 0, nullptr);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&msg);
    }
    ::WaitForSingleObject(feeder, INFINITE);
    ::CloseHandle(feeder);
    ::CloseHandle(run.handledEvent);
    g_run = nullptr;
    return Report(name, run, pool);
}

// The bare channel: a semaphore and a worker that posts one message per
// release to the window.
struct Bare {
    HANDLE semaphore;
    HWND window;
    std::uint32_t events;
};

DWORD WINAPI BareWorker(LPVOID parameter) {
    const Bare& bare = *static_cast<Bare*>(parameter);
    for (std::uint32_t i = 0; i < bare.events; ++i) {
        ::WaitForSingleObject(bare.semaphore, INFINITE);
        ::PostMessageW(bare.window, kBareMessage, i, 0);
    }
    return 0;
}

Stats MeasureBare(const char* name, HWND window, std::uint32_t events, bool paced,
                  std::vector<double>* pool = nullptr) {
    Bare bare{::CreateSemaphoreW(nullptr, 0, static_cast<LONG>(events), nullptr), window, events};
    HANDLE worker = ::CreateThread(nullptr, 0, BareWorker, &bare, 0, nullptr);
    const Stats stats = Measure(
        name,
        [&bare](std::uint32_t) { return ::ReleaseSemaphore(bare.semaphore, 1, nullptr) != 0; },
        events, paced, pool);
    ::WaitForSingleObject(worker, INFINITE);
    ::CloseHandle(worker);
    ::CloseHandle(bare.semaphore);
    return stats;
}

void PrintRatio(const char* name, const Stats& ours, const Stats& bare) {
    std::printf("%-14s ours/bare median=%.2f p99=%.2f\n", name, ours.median / bare.median,
                ours.p99 / bare.p99);
}

HANDLE StartHookThread() {
    HANDLE hookThread = ::CreateThread(nullptr, 0, HookThread, nullptr, 0, nullptr);
    while (!g_hookReady) {
        ::Sleep(5);
    }
    return hookThread;
}

void StopHookThread(HANDLE hookThread) {
    ::PostThreadMessageW(::GetThreadId(hookThread), WM_QUIT, 0, 0);
    ::WaitForSingleObject(hookThread, INFINITE);
    ::CloseHandle(hookThread);
}

void MeasureBareGesture(const char* name, HWND window, std::uint32_t events,
                        std::vector<double>& pool) {
    g_bareChord = true;
    MeasureBare(name, window, events, true, &pool);
    g_bareChord = false;
}

// This executable's file name, as the program in front reports it.
std::u16string OwnExeName() {
    std::vector<wchar_t> path(MAX_PATH * 4);
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    const std::u16string full(reinterpret_cast<const char16_t*>(path.data()), length);
    return full.substr(full.find_last_of(u"\\/") + 1);
}

// 31 other programs and this one, each giving slot 0 a function of its own.
q5::AppFunctions ManyApplications() {
    q5::AppFunctions apps;
    for (int i = 1; i < kApplications; ++i) {
        apps.Add(u"program" + std::u16string(1, static_cast<char16_t>(u'A' + i)) + u".exe");
    }
    apps.Add(OwnExeName());
    for (q5::AppEntry& app : apps.apps()) {
        app.own[kGestureSlot] = q5::ActionRecord::WithCode(q5::ActionCode::Copy);
    }
    return apps;
}

void MeasureGesture(q5::win::WinPlatform& platform, q5::sim::SimReceiver& receiver,
                    std::uint32_t events, std::vector<double>& pool, bool withApplications) {
    // The program's own wiring, on an assignment that is never saved.
    q5::SettingsStore store(platform.registry, platform.dialogs);
    store.working().slot(kGestureSlot).setCode(q5::ActionCode::Copy);
    if (withApplications) {
        store.workingApps() = ManyApplications();
    }
    store.Activate();
    q5::GestureEngine engine(platform.platform(), store, u"Korvo Q5");
    const std::uint32_t eventCode = *q5::EventOfSlot(kGestureSlot);
    g_engine = &engine;
    Measure(
        withApplications ? "gesture apps" : "gesture paced",
        [&](std::uint32_t) { return receiver.QueueEvent(eventCode); }, events, true, &pool);
    g_engine = nullptr;
}

void PrintAdded(const Stats& ours, const Stats& bare) {
    std::printf("%-14s adds median=%.1f us p99=%.1f us (ours/bare median=%.2f p99=%.2f)\n",
                "gesture", ours.median - bare.median, ours.p99 - bare.p99,
                ours.median / bare.median, ours.p99 / bare.p99);
}

// The bare and the program's gesture in turns, so that both meet the same
// moments of a busy machine; each pools its rounds.
void CompareGestures(HWND window, q5::win::WinPlatform& platform, q5::sim::SimReceiver& receiver,
                     std::uint32_t events) {
    // Short rounds, so that a busy moment of the machine meets all three roads.
    constexpr std::uint32_t kRounds = 16;
    const std::uint32_t perRound = std::max<std::uint32_t>(events / kRounds, 1);
    std::vector<double> bare;
    std::vector<double> ours;
    std::vector<double> withApps;
    HANDLE hookThread = StartHookThread();
    // The first keys through a new hook are slow: a round that counts for neither.
    std::vector<double> warmUp;
    MeasureBareGesture("hook warm-up", window, perRound, warmUp);
    for (std::uint32_t round = 0; round < kRounds; ++round) {
        MeasureBareGesture("bare gesture", window, perRound, bare);
        MeasureGesture(platform, receiver, perRound, ours, false);
        MeasureGesture(platform, receiver, perRound, withApps, true);
    }
    StopHookThread(hookThread);
    const Stats bareStats = StatsOf(bare);
    const Stats ourStats = StatsOf(ours);
    std::printf("%-14s events=%zu median=%.1f us p99=%.1f us\n", "bare gesture", bare.size(),
                bareStats.median, bareStats.p99);
    std::printf("%-14s events=%zu median=%.1f us p99=%.1f us\n", "gesture", ours.size(),
                ourStats.median, ourStats.p99);
    PrintAdded(ourStats, bareStats);
    const Stats appStats = StatsOf(withApps);
    std::printf("%-14s events=%zu median=%.1f us p99=%.1f us\n", "gesture apps", withApps.size(),
                appStats.median, appStats.p99);
    // The goal: within 10 % of the road without applications.
    std::printf("%-14s with/without median=%.2f p99=%.2f\n", "applications",
                appStats.median / ourStats.median, appStats.p99 / ourStats.p99);
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint32_t events =
        argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : kDefaultEvents;
    if (events == 0 || events > static_cast<std::uint32_t>(q5::kDriverSemaphoreMaximum)) {
        std::fprintf(stderr, "usage: q5_device_latency [EVENTS: 1 to 8000]\n");
        return 2;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassW(&windowClass);
    HWND window = ::CreateWindowExW(0, kWindowClass, L"latency", WS_OVERLAPPED, 0, 0, 10, 10,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);

    const Stats barePaced = MeasureBare("bare paced", window, events, true);
    const Stats bareBurst = MeasureBare("bare burst", window, events, false);

    q5::win::WinPlatform platform;
    q5::sim::SimReceiver receiver(platform.threads);
    platform.RouteDeviceIo(receiver);
    receiver.PlugIn();
    {
        q5::CUSBDriver driver(platform.platform());
        driver.StartDriverThread(q5::WindowHandle{reinterpret_cast<std::uintptr_t>(window)});
        if (!driver.OpenDevice()) {
            std::fprintf(stderr, "cannot open the simulated receiver\n");
            return 1;
        }
        const auto queue = [&receiver](std::uint32_t index) { return receiver.QueueEvent(index); };
        const Stats paced = Measure("channel paced", queue, events, true);
        const Stats burst = Measure("channel burst", queue, events, false);
        PrintRatio("paced", paced, barePaced);
        PrintRatio("burst", burst, bareBurst);
        CompareGestures(window, platform, receiver, events);
    }
    ::DestroyWindow(window);
    return 0;
}
