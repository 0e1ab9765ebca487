// Every key and mouse event that the program synthesises carries the tag by
// which the keyboard hook library knows the program's own input, so that an
// editor never records what a gesture performs. The program's performing
// half on the simulated desktop, every function code on every Windows
// release, with a combination and a macro that use keys and mouse buttons.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "SimulatedProgram.h"
#include "model/ActionRecord.h"
#include "platform/Input.h"

namespace q5 {
namespace {

MacroStep Step(std::uint8_t vk, bool up) {
    MacroStep step;
    step.vk = vk;
    step.keyUp = up ? 1 : 0;
    return step;
}

class SynthesisedInputTagTest : public ::testing::Test {
protected:
    SynthesisedInputTagTest() {
        // A worksheet under the cursor, whose horizontal scroll clicks the
        // scroll bar's arrows, in the foreground with a title of its own.
        const WindowHandle excel = desktop.windows.AddWindow({}, u"XLMAIN", {0, 0, 1280, 1024},
                                                             kWsVisible, u"Book1 - Excel");
        const WindowHandle sheets = desktop.windows.AddWindow(
            excel, u"XLDESK", {0, 100, 1280, 1000}, kWsVisible | kWsChild);
        desktop.windows.AddWindow(sheets, u"EXCEL7", {0, 100, 1000, 950}, kWsVisible | kWsChild);
        desktop.windows.AddWindow(sheets, u"ScrollBar", {100, 950, 900, 967},
                                  kWsVisible | kWsChild);
        desktop.windows.SetCursor(Point{300, 400});
        desktop.windows.SetForeground(excel);

        tagMACROINFO& macro = store.macros().macros[0];
        const MacroStep steps[] = {Step('A', false), Step('A', true), Step(0xC2, false),
                                   Step(0xC2, true)};
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            macro.steps[i] = steps[i];
        }
        macro.setStepCount(static_cast<std::uint16_t>(std::size(steps)));
        store.macros().setCount(1);
    }

    sim::SimPlatform desktop;
    std::unique_ptr<TextFiles> files = MakeNativeTextFiles();
    LanguageTable texts{*files};  // nothing loaded: every text empty
    SettingsStore store{desktop.registry, desktop.dialogs};
    tool::SimulatedProgram program{desktop, texts, store};
};

TEST_F(SynthesisedInputTagTest, EveryKeyAndMouseEventOfEveryFunctionCarriesTheTag) {
    std::size_t keys = 0;
    std::size_t mice = 0;
    for (unsigned release = 0; release <= 7; ++release) {
        desktop.system.SetVersion(sim::SimSystemInfo::VersionOfRelease(release));
        for (int code = 0; code <= 0xFF; ++code) {
            ActionRecord record = ActionRecord::WithCode(static_cast<ActionCode>(code));
            record.setCombination({0x01, 0xC1, 'A'});
            record.setMacroNumber(0);
            desktop.journal.Clear();
            program.executor.ExecuteAction(record);
            for (const auto& call : desktop.journal.Calls()) {
                if (const auto* key = std::get_if<sim::KeyCall>(&call)) {
                    ++keys;
                    EXPECT_EQ(key->extraInfo, kSynthesisedInputTag)
                        << "code " << code << " release " << release;
                } else if (const auto* mouse = std::get_if<sim::MouseCall>(&call)) {
                    ++mice;
                    EXPECT_EQ(mouse->extraInfo, kSynthesisedInputTag)
                        << "code " << code << " release " << release;
                }
            }
        }
    }
    // Keys and mouse events of fixed sequences, combinations, macros and
    // scroll-bar clicks were all seen.
    EXPECT_GT(keys, 500u);
    EXPECT_GT(mice, 100u);
    EXPECT_FALSE(desktop.input.AnythingDown());
}

}  // namespace
}  // namespace q5
