/*
 * Drives DevicePresence against the simulated platform and compares the command lines the
 * simulated receiver logs. A push is expected as a zero button mask, then six key-list commands,
 * then a final mask of 0x180 plus bits for changed slots; some changed slots add a key-list entry
 * instead of a bit. Connecting puts command 1 in front of the push. An arrival broadcast for the
 * receiver's USB interface path connects after a 200 ms wait, and when the device cannot be opened
 * a 500 ms timer on the dialog retries. AppPushTest attaches per-application records, whose
 * changed slots count toward the push as well.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "device/DeviceBroadcast.h"
#include "device/DevicePresence.h"
#include "model/ButtonSetting.h"

namespace q5 {
namespace {

using ::testing::Test;

// Builds the device-interface broadcast that a device-change message carries for the given
// interface path, under the USB device interface class.
std::vector<std::uint8_t> Arrival(std::u16string_view name) {
    return MakeInterfaceBroadcast(kUsbDeviceInterfaceClass, name);
}

// Interface path of the receiver; an arrival for a path with another product number is ignored, as
// OtherDevicesAndOtherEventsAreIgnored shows.
constexpr std::u16string_view kReceiverPath =
    u"\\\\?\\USB#Vid_5A1C&Pid_1801#5&1a2b3c&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

class DevicePresenceTest : public Test, public ChannelFixture {
protected:
    // DevicePresence reads this assignment when it pushes, so slot changes made after the fixture
    // is built still show up in the push.
    ButtonSetting working = ButtonSetting::Factory();
    DevicePresence presence{sim.platform(), driver, kDialog, working};

    // Expected log when the factory assignment is pushed: the mask cleared to zero first, six
    // empty key lists, then the base mask 0x180 with no slot bits.
    std::vector<std::string> PushOfFactory() const {
        std::vector<std::string> lines{"command 20 mask=0x00000000"};
        lines.insert(lines.end(), 6, KeysLine({}));
        lines.push_back("command 20 mask=0x00000180");
        return lines;
    }
};

TEST_F(DevicePresenceTest, FactoryAssignmentPushesAnEmptyKeyListAndTheBaseMask) {
    ASSERT_TRUE(driver.OpenDevice());
    // Drops the commands sent by the open, so only the push itself is compared.
    sim.receiver.ClearLog();
    EXPECT_TRUE(presence.PushConfiguration());
    EXPECT_EQ(ReceivedLines(sim.receiver), PushOfFactory());
}

TEST_F(DevicePresenceTest, ChangedSlotsSetTheirBitsAndKeys) {
    working.slot(0).setCode(ActionCode::RightClick);
    working.slot(10).setCode(ActionCode::Macro);
    ASSERT_TRUE(driver.OpenDevice());
    sim.receiver.ClearLog();
    EXPECT_TRUE(presence.PushConfiguration());

    std::vector<std::string> expected{"command 20 mask=0x00000000"};
    expected.insert(expected.end(), 5, KeysLine({}));
    // Slot 10 sets no mask bit but puts 0x708 into the sixth key list, while slot 0 sets bit 0x01:
    // 0x180 | 0x01 = 0x181.
    expected.push_back(KeysLine({0x708}));
    expected.push_back("command 20 mask=0x00000181");
    EXPECT_EQ(ReceivedLines(sim.receiver), expected);
    // The last command's encoded record must match as well, not only its text line.
    EXPECT_EQ(sim.receiver.Commands().back().record, DriverCommand::ButtonMask(0x181));
}

TEST_F(DevicePresenceTest, EveryChangedSlotHasItsBitOrKey) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        working.slot(slot).setCode(ActionCode::KeyDisabled);
    }
    ASSERT_TRUE(driver.OpenDevice());
    sim.receiver.ClearLog();
    EXPECT_TRUE(presence.PushConfiguration());
    const auto lines = ReceivedLines(sim.receiver);
    // Each key list adds one slot's key to those before it, so the first list has one entry and
    // the sixth has six; the bit-carrying slots raise the mask to 0x1ff.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], KeysLine({0x720C}));
    EXPECT_EQ(lines[6], KeysLine({0x720C, 0x2A09, 0x1008, 0x100A, 0x0008, 0x0708}));
    EXPECT_EQ(lines[7], "command 20 mask=0x000001ff");
}

TEST_F(DevicePresenceTest, RestoringASlotRemovesItsKey) {
    working.slot(10).setCode(ActionCode::Macro);
    ASSERT_TRUE(driver.OpenDevice());
    presence.PushConfiguration();
    working.slot(10).setCode(ActionCode::ShowDesktop);
    sim.receiver.ClearLog();
    presence.PushConfiguration();

    // Slot 10 comes last, so the earlier lists still carry its key.
    std::vector<std::string> expected{"command 20 mask=0x00000000"};
    expected.insert(expected.end(), 5, KeysLine({0x708}));
    expected.push_back(KeysLine({}));
    expected.push_back("command 20 mask=0x00000180");
    EXPECT_EQ(ReceivedLines(sim.receiver), expected);
    // The receiver ends the push holding the empty list, so the key of the restored slot is gone.
    EXPECT_EQ(sim.receiver.keyList(), KeyList::Entries{});
}

TEST_F(DevicePresenceTest, NoDeviceSendsNothingAndFails) {
    // No device was opened, so the push fails and nothing reaches the receiver.
    EXPECT_FALSE(presence.PushConfiguration());
    EXPECT_TRUE(sim.receiver.Commands().empty());
}

TEST_F(DevicePresenceTest, RefusedFirstMaskFailsThePushAndStopsIt) {
    ASSERT_TRUE(driver.OpenDevice());
    sim.receiver.ClearLog();
    // A refused first mask ends the push at once: no key lists and no final mask follow.
    sim.receiver.RefuseCommand(kCommandButtonMask);
    EXPECT_FALSE(presence.PushConfiguration());
    EXPECT_EQ(ReceivedLines(sim.receiver),
              std::vector<std::string>{"command 20 mask=0x00000000 refused"});
}

TEST_F(DevicePresenceTest, RefusedKeyListsDoNotFailThePush) {
    ASSERT_TRUE(driver.OpenDevice());
    // Key-list refusals are tolerated, and the final mask still reaches the receiver.
    sim.receiver.RefuseCommand(kCommandKeyList);
    EXPECT_TRUE(presence.PushConfiguration());
    EXPECT_EQ(sim.receiver.buttonMask(), 0x180u);
}

TEST_F(DevicePresenceTest, ConnectOpensAndPushes) {
    // Connect opens the device (command 1) and pushes right away, so no retry timer is started.
    presence.Connect();
    auto expected = PushOfFactory();
    expected.insert(expected.begin(), "command 1");
    EXPECT_EQ(ReceivedLines(sim.receiver), expected);
    EXPECT_FALSE(presence.retrying());
    EXPECT_TRUE(sim.timers.Calls().empty());
}

TEST_F(DevicePresenceTest, ArrivalOfTheReceiverWaitsThenConnects) {
    sim.journal.Clear();
    // The handled arrival returns 0; DevicePresence waits 200 ms, then sends command 1 and the
    // eight push commands.
    EXPECT_EQ(presence.OnDeviceChange(kDbtDeviceArrival, Arrival(kReceiverPath)), 0);
    EXPECT_EQ(sim.journal.Lines(), std::vector<std::string>{"wait 200"});
    EXPECT_EQ(ReceivedLines(sim.receiver).size(), 9u);
    EXPECT_EQ(ReceivedLines(sim.receiver).front(), "command 1");
}

TEST_F(DevicePresenceTest, IdentityIsComparedWithoutRegardToCase) {
    presence.OnDeviceChange(kDbtDeviceArrival, Arrival(u"\\\\?\\usb#vid_5a1c&pid_1801#x"));
    EXPECT_TRUE(driver.IsDeviceOpen());
}

TEST_F(DevicePresenceTest, OtherDevicesAndOtherEventsAreIgnored) {
    sim.journal.Clear();
    presence.OnDeviceChange(kDbtDeviceArrival, Arrival(u"\\\\?\\USB#Vid_5A1C&Pid_2000#x"));
    presence.OnDeviceChange(kDbtDeviceRemoveComplete, Arrival(kReceiverPath));
    presence.OnDeviceChange(0x0007, {});  // DBT_DEVNODES_CHANGED carries no record
    auto volume = Arrival(kReceiverPath);
    // Byte 4 holds the broadcast's device type (5 for a device interface, as the registration
    // filter below shows); setting it to 2 turns the broadcast into another kind, which is
    // ignored.
    volume[4] = 2;
    presence.OnDeviceChange(kDbtDeviceArrival, volume);
    EXPECT_TRUE(sim.receiver.Commands().empty());
    EXPECT_TRUE(sim.journal.Lines().empty());
}

TEST_F(DevicePresenceTest, RemovalLeavesTheChannelAsItIs) {
    presence.Connect();
    sim.receiver.Unplug();
    presence.OnDeviceChange(kDbtDeviceRemoveComplete, Arrival(kReceiverPath));
    // Removal closes nothing: the driver still reports the device as open.
    EXPECT_TRUE(driver.IsDeviceOpen());
    EXPECT_FALSE(presence.PushConfiguration());  // the old handle no longer answers
}

TEST_F(DevicePresenceTest, ArrivalBeforeTheDriverIsReadyStartsTheRetryTimer) {
    sim.receiver.Unplug();
    // Opening fails while the receiver is unplugged, so the arrival starts the 500 ms retry timer
    // on the dialog instead of pushing.
    presence.OnDeviceChange(kDbtDeviceArrival, Arrival(kReceiverPath));
    EXPECT_TRUE(presence.retrying());
    EXPECT_EQ(sim.timers.Period(kDialog, kRetryTimerId), 500u);

    presence.OnTimer(kRetryTimerId);  // still not there
    EXPECT_TRUE(sim.timers.IsRunning(kDialog, kRetryTimerId));
    EXPECT_TRUE(sim.receiver.Commands().empty());

    sim.receiver.PlugIn();
    // A tick that opens the device kills the timer and performs the same open and push as Connect.
    presence.OnTimer(kRetryTimerId);
    EXPECT_FALSE(sim.timers.IsRunning(kDialog, kRetryTimerId));
    EXPECT_FALSE(presence.retrying());
    auto expected = PushOfFactory();
    expected.insert(expected.begin(), "command 1");
    EXPECT_EQ(ReceivedLines(sim.receiver), expected);

    // Exactly one set followed by one kill.
    const std::vector<sim::TimerCall> calls{{true, kDialog, kRetryTimerId, 500},
                                            {false, kDialog, kRetryTimerId, 0}};
    EXPECT_EQ(sim.timers.Calls(), calls);
}

TEST_F(DevicePresenceTest, OtherTimersDoNotOpen) {
    sim.receiver.Unplug();
    presence.Connect();
    sim.receiver.PlugIn();
    // Only kRetryTimerId leads to an open attempt; another id leaves the retry pending even though
    // the receiver is back.
    presence.OnTimer(66);
    EXPECT_FALSE(driver.IsDeviceOpen());
    EXPECT_TRUE(presence.retrying());
}

TEST_F(DevicePresenceTest, ArrivalWhileRetryingStopsTheTimer) {
    sim.receiver.Unplug();
    presence.Connect();
    sim.receiver.PlugIn();
    // An arrival during retrying connects directly and stops the timer.
    presence.OnDeviceChange(kDbtDeviceArrival, Arrival(kReceiverPath));
    EXPECT_TRUE(driver.IsDeviceOpen());
    EXPECT_FALSE(sim.timers.IsRunning(kDialog, kRetryTimerId));
}

TEST_F(DevicePresenceTest, ReplugRepeatsTheWholePushWithTheKeyList) {
    working.slot(7).setCode(ActionCode::Copy);
    presence.Connect();
    sim.receiver.Unplug();
    sim.receiver.PlugIn();
    sim.receiver.ClearLog();
    presence.OnDeviceChange(kDbtDeviceArrival, Arrival(kReceiverPath));
    const auto lines = ReceivedLines(sim.receiver);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "command 1");
    EXPECT_EQ(lines[1], "command 20 mask=0x00000000");
    for (int i = 2; i < 8; ++i) {
        // Slot 7's key 0x1008 is the first key-list entry, so every list carries it; the reconnect
        // sends the whole push again, key lists included.
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], KeysLine({0x1008}));
    }
    EXPECT_EQ(lines[8], "command 20 mask=0x00000180");
}

TEST_F(DevicePresenceTest, RegistersTheDialogForUsbInterfaces) {
    // Registers the dialog for device-interface arrivals; the returned registration is what
    // notification() reports.
    EXPECT_TRUE(presence.RegisterForArrival());
    ASSERT_EQ(sim.notifications.Registrations().size(), 1u);
    const auto& registration = sim.notifications.Registrations()[0];
    EXPECT_EQ(registration.recipient, kDialog);
    EXPECT_EQ(registration.flags, 0u);
    // Size 32, device interface (5), reserved, GUID_DEVINTERFACE_USB_DEVICE,
    // an empty name.
    const std::vector<std::uint8_t> expected = {32,   0,    0,    0,    5,    0,    0,    0,
                                                0,    0,    0,    0,    0x10, 0xBF, 0xDC, 0xA5,
                                                0x30, 0x65, 0xD2, 0x11, 0x90, 0x1F, 0x00, 0xC0,
                                                0x4F, 0xB9, 0x51, 0xED, 0,    0,    0,    0};
    EXPECT_EQ(registration.filter, expected);
    EXPECT_TRUE(presence.notification());
}

TEST_F(DevicePresenceTest, FailedRegistrationIsReported) {
    sim.notifications.FailRegistrations(true);
    EXPECT_FALSE(presence.RegisterForArrival());
    EXPECT_FALSE(presence.notification());
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

// Pushes with an application list attached, so each application's own records take part in the
// mask and the key lists.
class AppPushTest : public DevicePresenceTest {
protected:
    AppPushTest() { presence.UseApplications(apps); }

    // Adds the application on first use and gives it a copy of the current working slot, returned
    // for changing; a copy left unchanged still holds the factory function.
    ActionRecord& Own(std::u16string_view app, int slot) {
        if (!apps.Find(app)) {
            EXPECT_TRUE(apps.Add(app));
        }
        auto& own = apps.Find(app)->own[static_cast<std::size_t>(slot)];
        own = working.slot(slot);
        return *own;
    }
    // Opens the device if needed and returns only the lines logged by the push.
    std::vector<std::string> Push() {
        if (!driver.IsDeviceOpen()) {
            EXPECT_TRUE(driver.OpenDevice());
        }
        sim.receiver.ClearLog();
        EXPECT_TRUE(presence.PushConfiguration());
        return ReceivedLines(sim.receiver);
    }

    AppFunctions apps;
};

TEST_F(AppPushTest, ApplicationsWithoutChangesPushWhatTheMainAssignmentDoes) {
    Own(u"word.exe", 0);  // its own record, still the factory function
    Own(u"excel.exe", 9);
    EXPECT_EQ(Push(), PushOfFactory());
}

TEST_F(AppPushTest, TheDriverReportsTheSlotsThatAnyApplicationChanges) {
    working.slot(1).setCode(ActionCode::Copy);
    Own(u"word.exe", 0).setCode(ActionCode::Paste);
    Own(u"word.exe", 10).setCode(ActionCode::Macro);
    Own(u"excel.exe", 12).setCode(ActionCode::Cut);
    Own(u"excel.exe", 5).setCode(ActionCode::Win8Charms);  // the factory function
    std::vector<std::string> expected{"command 20 mask=0x00000000"};
    expected.insert(expected.end(), 5, KeysLine({}));
    expected.push_back(KeysLine({0x708}));
    // 0x193 = 0x180 | 0x01 (word slot 0) | 0x02 (working slot 1) | 0x10 (excel slot 12); excel
    // slot 5 holds its factory function and adds nothing, and word slot 10 adds key 0x708.
    expected.push_back("command 20 mask=0x00000193");
    EXPECT_EQ(Push(), expected);
}

TEST_F(AppPushTest, RemovingTheApplicationStopsTheReport) {
    Own(u"word.exe", 10).setCode(ActionCode::Macro);
    Push();
    // The name is matched regardless of case; the next push drops word's slot 10 key, so only the
    // first five lists still carry it.
    EXPECT_TRUE(apps.Remove(u"WORD.EXE"));
    std::vector<std::string> expected{"command 20 mask=0x00000000"};
    expected.insert(expected.end(), 5, KeysLine({0x708}));
    expected.push_back(KeysLine({}));
    expected.push_back("command 20 mask=0x00000180");
    EXPECT_EQ(Push(), expected);
}

}  // namespace
}  // namespace q5
