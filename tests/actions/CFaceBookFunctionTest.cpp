/*
 * Tests CFaceBookFunction on the desktop fixture. Page codes become shell opens of fixed site
 * addresses. Plugin entries are looked up by name in a module passed to UsePlugin and called with
 * the foreground window as it stands at the moment of each call.
 */
#include "actions/CFaceBookFunction.h"

#include <gmock/gmock.h>

#include "DesktopFixture.h"
#include "actions/SystemFunctions.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// system is declared before social because members are built in declaration order and social is
// given system.
class CFaceBookFunctionTest : public DesktopFixture {
protected:
    SystemFunctions system{desk.platform()};
    CFaceBookFunction social{desk.platform(), system};
};

// SocialMessages and SocialMessagesAgain open the same address; the others each have their own.
TEST_F(CFaceBookFunctionTest, PagesOpenThroughTheShell) {
    for (const auto code :
         {ActionCode::SocialHome, ActionCode::SocialMessages, ActionCode::SocialMessagesAgain,
          ActionCode::SocialNotes, ActionCode::SocialEvents, ActionCode::SocialMessageMedia,
          ActionCode::SocialMedia}) {
        social.OpenSocialPage(code);
    }
    EXPECT_THAT(Lines(), ElementsAre("desktop open http://www.facebook.com/",
                                     "desktop open http://www.facebook.com/?sk=messages",
                                     "desktop open http://www.facebook.com/?sk=messages",
                                     "desktop open http://www.facebook.com/notes/",
                                     "desktop open http://www.facebook.com/?sk=events&ap=1",
                                     "desktop open http://www.facebook.com/?sk=messages#!/?sk=media",
                                     "desktop open http://www.facebook.com/?sk=media"));
}

// Codes without a page open nothing, and SocialPageOfCode gives an empty string for them.
TEST_F(CFaceBookFunctionTest, OtherCodesOpenNoPage) {
    social.OpenSocialPage(ActionCode::SocialZoomInWindow);
    social.OpenSocialPage(ActionCode::None);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_EQ(SocialPageOfCode(ActionCode::LeftClick), u"");
}

// Without UsePlugin, no lookup or entry call happens, yet the foreground window is still read
// once.
TEST_F(CFaceBookFunctionTest, WithoutPluginEntriesDoNothing) {
    desk.windows.SetForeground(TopLevel(u"Browser"));
    const std::size_t readsBefore = desk.windows.ForegroundReads();
    social.CallSocialEntry("OpenAllFriend");
    // The foreground window is read even though nobody receives it.
    EXPECT_EQ(desk.windows.ForegroundReads(), readsBefore + 1);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(desk.modules.Lookups(), IsEmpty());
    EXPECT_THAT(desk.modules.EntryCalls(), IsEmpty());
}

// Each call looks the name up again and reads the foreground again, so the second entry receives
// the second window.
TEST_F(CFaceBookFunctionTest, PluginEntryIsLookedUpEveryTimeAndCalledWithTheForegroundWindow) {
    const WindowHandle first = TopLevel(u"Browser");
    const WindowHandle second = TopLevel(u"Other");
    social.UsePlugin(desk.modules.AddModule({"OpenAllFriend", "OpenAllNotify"}));
    desk.windows.SetForeground(first);
    const std::size_t readsBefore = desk.windows.ForegroundReads();
    social.CallSocialEntry("OpenAllFriend");
    desk.windows.SetForeground(second);
    social.CallSocialEntry("OpenAllNotify");
    EXPECT_EQ(desk.windows.ForegroundReads(), readsBefore + 2);
    EXPECT_THAT(desk.modules.Lookups(), ElementsAre("OpenAllFriend", "OpenAllNotify"));
    EXPECT_THAT(desk.modules.EntryCalls(),
                ElementsAre(sim::EntryCallRecord{"OpenAllFriend", first},
                            sim::EntryCallRecord{"OpenAllNotify", second}));
}

// The missing name is still looked up, but nothing is called for it, and the earlier entry is not
// called a second time.
TEST_F(CFaceBookFunctionTest, MissingEntryCallsNothingNotEvenTheEntryBefore) {
    const WindowHandle browser = TopLevel(u"Browser");
    social.UsePlugin(desk.modules.AddModule({"OpenAllFriend"}));
    desk.windows.SetForeground(browser);
    social.CallSocialEntry("OpenAllFriend");
    social.CallSocialEntry("OpenFriendAlign");
    EXPECT_THAT(desk.modules.Lookups(), ElementsAre("OpenAllFriend", "OpenFriendAlign"));
    EXPECT_THAT(desk.modules.EntryCalls(),
                ElementsAre(sim::EntryCallRecord{"OpenAllFriend", browser}));
}

}  // namespace
}  // namespace q5
