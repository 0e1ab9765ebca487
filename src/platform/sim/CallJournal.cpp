/*
 * Formats the simulated desktop's calls as one-line text and stores them for tests and the dry-run
 * tool. Record and Note append to one list in call order, but only while keeping is on. Lines and
 * AllLines then format that list through FormatCall, which picks one Formatter overload per call
 * kind. Lines leaves the notes out; AllLines keeps them.
 */
#include "platform/sim/CallJournal.h"

#include "i18n/Unicode.h"
#include "platform/TextFormat.h"

namespace q5::sim {
namespace {

// Widens a handle or word parameter to the type that "%llx" expects.
unsigned long long Hex(std::uintptr_t value) {
    return value;
}

// The conversion to unsigned keeps the bit pattern, so a negative lParam prints in two's
// complement: -1 gives 0xffffffffffffffff where uintptr_t is 64 bits.
unsigned long long Hex(std::intptr_t value) {
    return static_cast<std::uintptr_t>(value);
}

// The text on one line: control characters become escapes.
std::string OneLine(std::u16string_view text) {
    std::string line;
    // Escaping happens after the conversion to UTF-8, on single bytes. The bytes of a multi-byte
    // character are all 0x80 or above, so they pass through unchanged.
    for (const char c : Utf16ToUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Any other control byte or DEL becomes a two-digit hex escape: U+0001 gives "\x01".
            line += StringPrintf("\\x%02x", unsigned{byte});
        } else {
            line += c;
        }
    }
    return line;
}

// std::visit needs an overload for every alternative of PlatformCall, so a new call kind does not
// compile until it gets its line here.
struct Formatter {
    std::string operator()(const KeyCall& c) const {
        // The line leaves out extraInfo, so the synthesised-input tag shows only in Calls().
        return StringPrintf("key 0x%02x 0x%02x %u", unsigned{c.vk}, unsigned{c.scan}, c.flags);
    }
    std::string operator()(const MouseCall& c) const {
        return StringPrintf("mouse 0x%04x %d %d %d", c.flags, c.dx, c.dy, c.data);
    }
    std::string operator()(const WaitCall& c) const {
        return StringPrintf("wait %u", c.milliseconds);
    }
    std::string operator()(const NoteCall& c) const { return "# " + c.text; }
    std::string operator()(const MessageBoxCall& c) const {
        // The caption comes before the text, the reverse of the struct's field order.
        return StringPrintf("messagebox 0x%llx \"%s\" \"%s\" 0x%x", Hex(c.owner),
                            OneLine(c.caption).c_str(), OneLine(c.text).c_str(), c.type);
    }
    std::string operator()(const PostCall& c) const {
        return StringPrintf("post 0x%llx 0x%x 0x%llx 0x%llx", Hex(c.window), c.message,
                            Hex(c.wParam), Hex(c.lParam));
    }
    std::string operator()(const SendCall& c) const {
        // A timed send prints the same as a plain one; its timed flag, flags and timeout show only
        // in Calls().
        return StringPrintf("send 0x%llx 0x%x 0x%llx 0x%llx", Hex(c.window), c.message,
                            Hex(c.wParam), Hex(c.lParam));
    }
    std::string operator()(const CursorCall& c) const {
        return StringPrintf("cursor %d %d", c.x, c.y);
    }
    std::string operator()(const ShellCall& c) const {
        return "shell " + OneLine(c.operation) + " " + OneLine(c.file);
    }
    std::string operator()(const DesktopShellCall& c) const {
        return "desktop " + OneLine(c.operation) + " " + OneLine(c.file);
    }
    std::string operator()(const LockCall&) const { return "lock"; }
    std::string operator()(const DebugCall& c) const { return "debug " + OneLine(c.text); }
    std::string operator()(const RedirectionCall& c) const {
        return c.disable ? "wow64 redirection off" : "wow64 redirection revert";
    }
    std::string operator()(const ScriptScrollCall& c) const {
        return StringPrintf("script scrollBy 0x%llx %d %d", Hex(c.window), c.dx, c.dy);
    }
};

}  // namespace

std::string FormatCall(const PlatformCall& call) {
    return std::visit(Formatter{}, call);
}

void CallJournal::Record(const PlatformCall& call) {
    // When keeping is off, the call is dropped, but the caller's effects still happen.
    if (keeping_) {
        calls_.push_back(call);
    }
}

void CallJournal::Note(std::string text) {
    if (keeping_) {
        calls_.emplace_back(NoteCall{std::move(text)});
    }
}

std::vector<std::string> CallJournal::Lines() const {
    std::vector<std::string> lines;
    for (const auto& call : calls_) {
        // Notes only annotate a dry run, so the expected sequence that tests compare with holds
        // platform calls only.
        if (!std::holds_alternative<NoteCall>(call)) {
            lines.push_back(FormatCall(call));
        }
    }
    return lines;
}

std::vector<std::string> CallJournal::AllLines() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const auto& call : calls_) {
        lines.push_back(FormatCall(call));
    }
    return lines;
}

}  // namespace q5::sim
