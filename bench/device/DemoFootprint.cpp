// Start-up time and idle memory of the demo, KorvoQ5Demo.exe, against the
// bare program of its shape (q5_bare_window.exe beside this program), each
// run as a child process, in turns. Each of nine runs of each:
//   start-up: from CreateProcessW to the main window (its title, owned by
//             the child) being visible, polled every millisecond;
//   complete: on to the demo's last control made after the window is first
//             seen, the application selector (a combo box); for the bare
//             program, which has none, the same as start-up;
//   memory:   the child's private bytes (PrivateUsage of
//             GetProcessMemoryInfo; PagefileUsage, the same commit charge,
//             where Wine leaves PrivateUsage at zero) and working set, read
//             after the window has been visible for a settling time;
// then the child is terminated and the next run waits a pause for it to be
// gone. Prints each run, the medians and the demo's ratios to the bare
// program. Then, at rest: the program, KorvoQ5.exe, started hidden with no
// receiver plugged in (it retries the device from a 500 ms timer), and the
// bare program, both watched for 60 s from the program's hidden window on:
// the processor time (kernel and user) each used, and their private bytes.
//   scripts/wine-run build/win64/bench/device/q5_demo_footprint.exe [DEMO.EXE]
// The demo defaults to ..\..\bin\KorvoQ5Demo.exe and the program to
// ..\..\bin\KorvoQ5.exe beside this program, as the win64 build lays them
// out. Neither may be running on the desktop: a second start only shows the
// first one's window.
#include <windows.h>
// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "app/win/CQ5ConfigDlg.h"

namespace {

// Under Wine on a shared two-processor machine a start runs at one of two
// speeds: the same requests to the server take several times as long in
// some runs as in others. Enough runs that the median holds still.
constexpr int kRuns = 9;
constexpr DWORD kSettleMs = 3000;
constexpr DWORD kStartTimeoutMs = 30000;
// Between runs: Wine is still tearing down the terminated child (its tray
// icon, its windows) for a while, and a start in that time is slower.
constexpr DWORD kPauseMs = 3000;
constexpr wchar_t kDefaultDemo[] = L"..\\..\\bin\\KorvoQ5Demo.exe";
constexpr wchar_t kProgram[] = L"..\\..\\bin\\KorvoQ5.exe";
constexpr wchar_t kBareProgram[] = L"q5_bare_window.exe";
constexpr DWORD kRestMs = 60000;
constexpr DWORD kRetryTimerMs = 500;

// The class of the demo's control made last, after the window's first sight.
constexpr wchar_t kLastControlClass[] = L"ComboBox";

struct Sample {
    double startMs = 0;
    double completeMs = 0;
    double privateMiB = 0;
    double workingSetMiB = 0;
};

// What the wait for a window of the child has learnt so far. Under Wine,
// every look at a window of another process is a request to the server the
// watched program waits on too; so that watching each millisecond costs it
// as little as it can, a window found to be another process's is not asked
// about again, and once the child's window has its title only its
// visibility is.
struct Search {
    DWORD processId;
    const wchar_t* title;
    bool mustBeVisible;
    HWND window = nullptr;  // the child's window of that title
    std::set<HWND> others;  // windows of other processes

    bool Found() const { return window && (!mustBeVisible || ::IsWindowVisible(window)); }
};

BOOL CALLBACK FindTitledWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    if (search.others.contains(window)) {
        return TRUE;
    }
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId) {
        search.others.insert(window);
        return TRUE;
    }
    wchar_t title[64] = {};
    ::GetWindowTextW(window, title, 64);
    if (std::wstring(title) == search.title) {
        search.window = window;
        return FALSE;
    }
    return TRUE;
}

double Milliseconds(LONGLONG ticks) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks) * 1e3 / static_cast<double>(frequency.QuadPart);
}

LONGLONG Now() {
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// `name` in this program's folder.
std::wstring Beside(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L'\\') + 1);
    return folder + name;
}

std::wstring Wide(const char* text) {
    std::wstring wide(std::strlen(text), L'\0');
    wide.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), static_cast<int>(wide.size() + 1)) -
        1));
    return wide;
}

// Windows reports a process's commit charge as both PrivateUsage and
// PagefileUsage; Wine 8 fills only the second, so it stands in for a zero.
SIZE_T PrivateBytes(const PROCESS_MEMORY_COUNTERS_EX& counters) {
    return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

constexpr double kMiB = 1024.0 * 1024.0;

// Starts `program`; false (and a message) when it cannot.
bool Start(const std::wstring& program, PROCESS_INFORMATION& child) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &child)) {
        std::fprintf(stderr, "cannot start %ls (error %lu)\n", program.c_str(), ::GetLastError());
        return false;
    }
    return true;
}

// Waits until the child owns a window titled `title` (visible, where asked);
// that window, null when none showed.
HWND AwaitWindow(const PROCESS_INFORMATION& child, const wchar_t* title, bool mustBeVisible,
                 LONGLONG started) {
    Search search{child.dwProcessId, title, mustBeVisible, nullptr, {}};
    bool found = false;
    while (!found && Milliseconds(Now() - started) < kStartTimeoutMs &&
           ::WaitForSingleObject(child.hProcess, 1) == WAIT_TIMEOUT) {
        if (!search.window) {
            ::EnumWindows(FindTitledWindow, reinterpret_cast<LPARAM>(&search));
        }
        found = search.Found();
    }
    if (!found) {
        std::fprintf(stderr, "no window \"%ls\" showed (another copy running?)\n", title);
        return nullptr;
    }
    return search.window;
}

// Waits until `window` of the child has a child window of class `name`.
bool AwaitControl(const PROCESS_INFORMATION& child, HWND window, const wchar_t* name,
                  LONGLONG started) {
    while (Milliseconds(Now() - started) < kStartTimeoutMs &&
           ::WaitForSingleObject(child.hProcess, 1) == WAIT_TIMEOUT) {
        if (::FindWindowExW(window, nullptr, name, nullptr)) {
            return true;
        }
    }
    std::fprintf(stderr, "the window got no %ls\n", name);
    return false;
}

bool ReadMemory(HANDLE process, Sample& sample) {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    if (!::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                sizeof(counters))) {
        return false;
    }
    sample.privateMiB = static_cast<double>(PrivateBytes(counters)) / kMiB;
    sample.workingSetMiB = static_cast<double>(counters.WorkingSetSize) / kMiB;
    return true;
}

void End(PROCESS_INFORMATION& child) {
    ::TerminateProcess(child.hProcess, 0);
    ::WaitForSingleObject(child.hProcess, INFINITE);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
}

// `lastControl`: the class of the control whose making completes the
// window, or null.
bool MeasureOnce(const std::wstring& program, const wchar_t* title, const wchar_t* lastControl,
                 Sample& sample) {
    PROCESS_INFORMATION child{};
    const LONGLONG started = Now();
    if (!Start(program, child)) {
        return false;
    }
    const HWND window = AwaitWindow(child, title, true, started);
    sample.startMs = Milliseconds(Now() - started);
    bool measured = window != nullptr;
    if (measured && lastControl) {
        measured = AwaitControl(child, window, lastControl, started);
    }
    sample.completeMs = Milliseconds(Now() - started);
    if (measured) {
        ::Sleep(kSettleMs);
        measured = ReadMemory(child.hProcess, sample);
    }
    End(child);
    ::Sleep(kPauseMs);
    return measured;
}

// Kernel and user time the process has used, in milliseconds.
double ProcessorMs(HANDLE process) {
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        return 0;
    }
    const auto ticks = [](const FILETIME& t) {
        return static_cast<double>(static_cast<ULONGLONG>(t.dwHighDateTime) << 32 |
                                   t.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 1e4;  // 100 ns units
}

// The hidden program without a receiver and the bare program, watched
// together for kRestMs.
bool MeasureRest(const std::wstring& program, const std::wstring& bareProgram) {
    PROCESS_INFORMATION ours{};
    PROCESS_INFORMATION bare{};
    const LONGLONG started = Now();
    if (!Start(program, ours)) {
        return false;
    }
    if (!AwaitWindow(ours, q5::win::kMainWindowTitle, false, started)) {
        End(ours);
        return false;
    }
    const double hiddenStartMs = Milliseconds(Now() - started);
    if (!Start(bareProgram, bare) || !AwaitWindow(bare, kBareWindowTitle, true, Now())) {
        End(ours);
        return false;
    }
    const double oursBefore = ProcessorMs(ours.hProcess);
    const double bareBefore = ProcessorMs(bare.hProcess);
    ::Sleep(kRestMs);
    const double oursTotal = ProcessorMs(ours.hProcess);
    const double bareTotal = ProcessorMs(bare.hProcess);
    const double oursUsed = oursTotal - oursBefore;
    const double bareUsed = bareTotal - bareBefore;
    Sample oursMemory;
    Sample bareMemory;
    ReadMemory(ours.hProcess, oursMemory);
    ReadMemory(bare.hProcess, bareMemory);
    End(ours);
    End(bare);
    const double retries = kRestMs / static_cast<double>(kRetryTimerMs);
    std::printf("hidden program: start to its hidden window=%.1f ms\n", hiddenStartMs);
    // Wine 8 gives every other process the same times (those totals then
    // agree): there, the figures at rest say nothing; read the processes'
    // times from the Linux side instead (/proc/PID/stat).
    std::printf("processor since start: program=%.1f ms bare=%.1f ms\n", oursTotal, bareTotal);
    std::printf(
        "at rest %u s:   program processor=%.1f ms (%.1f us per %u ms retry) "
        "private=%.1f MiB; bare processor=%.1f ms private=%.1f MiB\n",
        static_cast<unsigned>(kRestMs / 1000), oursUsed, oursUsed * 1e3 / retries,
        static_cast<unsigned>(kRetryTimerMs), oursMemory.privateMiB, bareUsed,
        bareMemory.privateMiB);
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    const char* name;
    std::vector<double> starts;
    std::vector<double> completes;
    std::vector<double> privates;
    std::vector<double> workingSets;

    void Add(int run, const Sample& sample) {
        std::printf(
            "%s run %d: start-up=%.1f ms complete=%.1f ms private=%.1f MiB working-set=%.1f MiB\n",
            name, run, sample.startMs, sample.completeMs, sample.privateMiB, sample.workingSetMiB);
        starts.push_back(sample.startMs);
        completes.push_back(sample.completeMs);
        privates.push_back(sample.privateMiB);
        workingSets.push_back(sample.workingSetMiB);
    }
    void PrintMedians() const {
        std::printf(
            "%s median of %d: start-up=%.1f ms complete=%.1f ms private=%.1f MiB "
            "working-set=%.1f MiB\n",
            name, kRuns, Median(starts), Median(completes), Median(privates), Median(workingSets));
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::wstring demo = argc > 1 ? Wide(argv[1]) : Beside(kDefaultDemo);
    const std::wstring bareProgram = Beside(kBareProgram);
    Series ours{"demo", {}, {}, {}, {}};
    Series bare{"bare", {}, {}, {}, {}};
    for (int run = 1; run <= kRuns; ++run) {
        Sample sample;
        if (!MeasureOnce(demo, q5::win::kMainWindowTitle, kLastControlClass, sample)) {
            return 1;
        }
        ours.Add(run, sample);
        if (!MeasureOnce(bareProgram, kBareWindowTitle, nullptr, sample)) {
            return 1;
        }
        bare.Add(run, sample);
    }
    ours.PrintMedians();
    bare.PrintMedians();
    std::printf("demo/bare: start-up=%.2f complete=%.2f private=%.2f working-set=%.2f\n",
                Median(ours.starts) / Median(bare.starts),
                Median(ours.completes) / Median(bare.completes),
                Median(ours.privates) / Median(bare.privates),
                Median(ours.workingSets) / Median(bare.workingSets));
    return MeasureRest(Beside(kProgram), bareProgram) ? 0 : 1;
}
