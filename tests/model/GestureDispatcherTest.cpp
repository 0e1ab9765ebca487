/*
 * Drives GestureDispatcher with a simulated clock and desktop, and records every action record it
 * hands to the performer. Each listed device event selects one of the 13 slots of the active
 * ButtonSetting, and that slot's record is performed; events without a slot perform nothing. After
 * a time-mark event, wheel events that arrive within ten milliseconds of the mark, measured as the
 * larger tick minus the smaller, perform zoom records instead. Once UseApplications is given a
 * table, the program owning the foreground window can supply its own record for a slot. Its name
 * is read again only when the foreground window changes.
 */
#include "model/GestureDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the code of every record handed over, and the record itself.
class RecordingPerformer final : public ActionPerformer {
public:
    // Keeps the code byte and the whole record in two parallel lists, so a test can compare either
    // one.
    void ExecuteAction(const ActionRecord& record) override {
        codes.push_back(record.codeByte());
        records.push_back(record);
    }
    std::vector<int> codes;
    std::vector<ActionRecord> records;
};

class GestureDispatcherTest : public ::testing::Test {
protected:
    // Starting at tick 500000 keeps the mark's initial value of 0, which
    // BeforeAnyMarkTheWheelScrolls checks, far outside the ten-millisecond window.
    GestureDispatcherTest() { desktop.clock.SetTick(500000); }

    // Moves the clock first, so the dispatcher reads the new tick when it handles the event.
    void After(std::uint32_t ms, std::uint32_t eventCode) {
        desktop.clock.Advance(ms);
        dispatcher.OnDeviceEvent(eventCode);
    }

    sim::SimPlatform desktop;
    ButtonSetting active = ButtonSetting::Factory();
    RecordingPerformer performer;
    // Built from desktop and active, which are declared above it. It performs from active itself
    // at event time, which TheActiveCopyIsPerformedNotTheWorkingCopy relies on.
    GestureDispatcher dispatcher{desktop.clock, active, performer};
};

TEST_F(GestureDispatcherTest, EveryListedEventPerformsItsSlot) {
    // The events are listed in slot order, matching the table EventOfSlot returns below.
    const std::uint32_t events[] = {0x00008001, 0x00008002, 0x00008004, 0x00000101, 0x000001FF,
                                    0x8000720C, 0x80002A09, 0x80001008, 0x8000100A, 0x80000008,
                                    0x80000708, 0x00008008, 0x00008010};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Every slot gets the same code but its own macro number, so the record performed for each
        // event tells which slot was chosen.
        active.slot(slot).setCode(ActionCode::KeyDisabled);
        active.slot(slot).setMacroNumber(static_cast<std::uint8_t>(slot));
    }
    for (std::uint32_t event : events) {
        // The events are 100 ms apart and no mark is sent, so no wheel event can turn into a zoom.
        After(100, event);
    }
    ASSERT_EQ(performer.records.size(), 13u);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(performer.records[static_cast<std::size_t>(slot)].macroNumber(), slot)
            << "event " << std::hex << events[slot];
    }
}

TEST_F(GestureDispatcherTest, EventsWithoutSlotOrUnknownPerformNothing) {
    // Six of these translate to a gesture through GestureOfEvent, as TranslatesTheDriverCodes
    // shows, yet none leads to a slot.
    for (std::uint32_t event : {0x00000201u, 0x000002FFu, 0x400001A2u, 0x50005608u, 0x50005708u,
                                0x80007209u, 0u, 0x00000003u, 0x80000001u, 0xFFFFFFFFu}) {
        After(100, event);
    }
    EXPECT_THAT(performer.codes, IsEmpty());
}

TEST_F(GestureDispatcherTest, WheelWithinTenMillisecondsOfTheMarkZooms) {
    After(0, kEventTimeMark);
    // The event comes 5 ms after the mark, so it performs code 35, the zoom record, rather than
    // its slot's record.
    After(5, kEventWheelUp);
    EXPECT_THAT(performer.codes, ElementsAre(35));
    // The zoom record carries only its code.
    EXPECT_EQ(performer.records[0], ActionRecord::WithCode(ActionCode::Win8ZoomIn));
}

TEST_F(GestureDispatcherTest, WheelElevenMillisecondsAfterTheMarkScrolls) {
    After(0, kEventTimeMark);
    // 11 ms is one past the window, so the slot's own code 9 is performed.
    After(11, kEventWheelUp);
    EXPECT_THAT(performer.codes, ElementsAre(9));
}

TEST_F(GestureDispatcherTest, TenMillisecondsExactlyStillZooms) {
    After(0, kEventTimeMark);
    // The window includes its bound: 10 ms still zooms, with code 36 for wheel down.
    After(10, kEventWheelDown);
    EXPECT_THAT(performer.codes, ElementsAre(36));
}

TEST_F(GestureDispatcherTest, OneMarkTurnsEveryWheelEventWithinTheWindowIntoZoom) {
    After(0, kEventTimeMark);
    // The mark is not used up. The events come 3, 8 and 11 ms after it, so the first two zoom and
    // the third scrolls with code 10.
    After(3, kEventWheelDown);
    After(5, kEventWheelDown);
    After(3, kEventWheelDown);
    EXPECT_THAT(performer.codes, ElementsAre(36, 36, 10));
}

TEST_F(GestureDispatcherTest, BeforeAnyMarkTheWheelScrolls) {
    After(0, kEventWheelUp);
    EXPECT_THAT(performer.codes, ElementsAre(9));
    EXPECT_EQ(dispatcher.timeMark(), 0u);
}

TEST_F(GestureDispatcherTest, DistanceIsTakenWithoutWrapAround) {
    // A mark just below the wrap and a wheel event just after it are far apart
    // by the larger-minus-smaller rule, so the wheel scrolls.
    desktop.clock.SetTick(0xFFFFFFFC);
    dispatcher.OnDeviceEvent(kEventTimeMark);
    // 0xFFFFFFFC plus 6 wraps to 2, and 0xFFFFFFFC − 2 = 0xFFFFFFFA is far beyond 10.
    After(6, kEventWheelUp);  // tick 2
    EXPECT_THAT(performer.codes, ElementsAre(9));
}

TEST_F(GestureDispatcherTest, AMarkLaterThanTheTickStillCountsByDistance) {
    After(0, kEventTimeMark);
    // The tick is now 4 before the mark, but the distance is still 4, so the wheel zooms.
    desktop.clock.SetTick(dispatcher.timeMark() - 4);
    dispatcher.OnDeviceEvent(kEventWheelUp);
    EXPECT_THAT(performer.codes, ElementsAre(35));
}

TEST_F(GestureDispatcherTest, OnlyTheWheelEventsReadTheMark) {
    After(0, kEventTimeMark);
    // Two non-wheel events, 2 and 4 ms after the mark, perform their slots' codes 1 and 33
    // unchanged.
    After(2, 0x00008001);
    After(2, 0x80000008);
    EXPECT_THAT(performer.codes, ElementsAre(1, 33));
}

TEST_F(GestureDispatcherTest, TheActiveCopyIsPerformedNotTheWorkingCopy) {
    // working is a separate copy. Changing its slot 5 leaves active alone, and so the performed
    // code stays 37, until working is assigned to active.
    ButtonSetting working = active;
    working.slot(5).setCode(ActionCode::Copy);
    After(0, 0x8000720C);
    EXPECT_THAT(performer.codes, ElementsAre(37));

    active = working;
    After(0, 0x8000720C);
    EXPECT_THAT(performer.codes, ElementsAre(37, 65));
}

TEST_F(GestureDispatcherTest, WholeRecordOfTheSlotIsHandedOver) {
    // Slot 11, reached by event 0x00008008, gets a path, and the record handed over equals the
    // slot's record in full, path included.
    active.slot(11).setCode(ActionCode::RunProgram);
    active.slot(11).setPath(u"notepad.exe");
    After(0, 0x00008008);
    ASSERT_EQ(performer.records.size(), 1u);
    EXPECT_EQ(performer.records[0], active.slot(11));
}

TEST(GestureOfEvent, TranslatesTheDriverCodes) {
    EXPECT_EQ(GestureOfEvent(0x00000201), 17);
    EXPECT_EQ(GestureOfEvent(0x000002FF), 16);
    EXPECT_EQ(GestureOfEvent(0x400001A2), 8);
    EXPECT_EQ(GestureOfEvent(0x50005608), 36);
    EXPECT_EQ(GestureOfEvent(0x50005708), 35);
    EXPECT_EQ(GestureOfEvent(0x80007209), 164);
    EXPECT_EQ(GestureOfEvent(0x80000001), std::nullopt);
    EXPECT_EQ(GestureOfEvent(0x00008003), std::nullopt);
}

TEST(EventOfSlot, GivesTheDriverCodeOfEverySlot) {
    const std::uint32_t expected[kSlotCount] = {
        0x00008001, 0x00008002, 0x00008004, 0x00000101, 0x000001FF, 0x8000720C, 0x80002A09,
        0x80001008, 0x8000100A, 0x80000008, 0x80000708, 0x00008008, 0x00008010};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(EventOfSlot(slot), expected[slot]) << "slot " << slot;
    }
    // Slot numbers outside 0 to kSlotCount − 1 give no event.
    EXPECT_EQ(EventOfSlot(-1), std::nullopt);
    EXPECT_EQ(EventOfSlot(kSlotCount), std::nullopt);
}

TEST_F(GestureDispatcherTest, TheEventOfEverySlotPerformsThatSlot) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Each slot gets the distinct code 200 + slot, cast without checking that it names an
        // action, so the performed codes show which slot each event reached.
        active.slot(slot).setCode(static_cast<ActionCode>(200 + slot));
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The events are 20 ms apart and no mark is sent, so none can zoom.
        After(20, *EventOfSlot(slot));
    }
    EXPECT_THAT(performer.codes,
                ElementsAre(200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212));
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

// Two handles that the fixture maps to two different processes and names.
constexpr WindowHandle kWordWindow{0x3001};
constexpr WindowHandle kOtherWindow{0x3002};

class AppDispatchTest : public GestureDispatcherTest {
protected:
    AppDispatchTest() {
        // The process name differs in case from the name added to apps below, so the lookup must
        // ignore case to find it.
        desktop.processes.SetWindowProcess(kWordWindow, 40, u"WinWord.exe");
        desktop.processes.SetWindowProcess(kOtherWindow, 41, u"notepad.exe");
        EXPECT_TRUE(apps.Add(u"WINWORD.EXE"));
        // Slots 3 and 0 get the program's own records, slot 4 of the main setting is changed, and
        // slot 10 keeps its factory code.
        apps.apps()[0].own[3] = ActionRecord::WithCode(ActionCode::Copy);
        apps.apps()[0].own[0] = ActionRecord::WithCode(ActionCode::Paste);
        active.slot(4).setCode(ActionCode::Cut);
        // The dispatcher keeps using this apps object.
        // WithoutApplicationsTheProgramInFrontIsNotAsked empties it afterwards, and the dispatcher
        // sees the change.
        dispatcher.UseApplications(apps, foreground);
    }

    void InFront(WindowHandle window) { desktop.windows.SetForeground(window); }

    AppFunctions apps;
    // Reads the foreground window, and then the name of that window's process, from the simulated
    // desktop.
    ForegroundProgram foreground{desktop.windows, desktop.processes};
};

TEST_F(AppDispatchTest, TheProgramInFrontChoosesItsOwnRecordElseTheMainOne) {
    InFront(kWordWindow);
    After(100, 0x101);       // slot 3: Word's own
    After(100, 0x1FF);       // slot 4: the main assignment's
    After(100, 0x8001);      // slot 0: Word's own
    After(100, 0x80000708);  // slot 10: the main assignment's factory function
    // For the other program, and then with no window in front, slots 3 and 0 give the main
    // setting's codes 9 and 1.
    InFront(kOtherWindow);
    After(100, 0x101);
    After(100, 0x8001);
    InFront({});
    After(100, 0x101);
    EXPECT_THAT(performer.codes, ElementsAre(65, 64, 66, 85, 9, 1, 9));
}

TEST_F(AppDispatchTest, TheZoomRuleStaysBeforeTheApplications) {
    InFront(kWordWindow);
    After(100, kEventTimeMark);
    // 0x101, slot 3's event, comes 5 ms after the mark and zooms with 35, even though the program
    // in front has its own record for slot 3.
    After(5, 0x101);
    EXPECT_THAT(performer.codes, ElementsAre(35));
}

TEST_F(AppDispatchTest, TheNameIsReadOnlyWhenTheWindowInFrontChanges) {
    InFront(kWordWindow);
    for (int i = 0; i < 5; ++i) {
        After(1, 0x8001);
    }
    // Five events with the same window in front read the name only once.
    EXPECT_EQ(desktop.processes.NameReads(), 1u);
    InFront(kOtherWindow);
    After(1, 0x8001);
    InFront(kWordWindow);
    After(1, 0x8001);
    // Two window changes add two name reads, making 3 in all. The foreground window is read once
    // per event, 7 times in all, and no process snapshot is taken.
    EXPECT_EQ(desktop.processes.NameReads(), 3u);
    EXPECT_EQ(desktop.windows.ForegroundReads(), 7u);
    EXPECT_EQ(desktop.processes.SnapshotsTaken(), 0u);
    EXPECT_THAT(performer.codes, ElementsAre(66, 66, 66, 66, 66, 1, 66));
}

TEST_F(AppDispatchTest, WithoutApplicationsTheProgramInFrontIsNotAsked) {
    // The empty table is assigned after UseApplications and the dispatcher sees it, so it asks for
    // neither the window nor a name.
    apps = {};
    InFront(kWordWindow);
    After(1, 0x101);
    EXPECT_EQ(desktop.windows.ForegroundReads(), 0u);
    EXPECT_EQ(desktop.processes.NameReads(), 0u);
    EXPECT_THAT(performer.codes, ElementsAre(9));
}

}  // namespace
}  // namespace q5
