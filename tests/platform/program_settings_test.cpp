/*
 * Checks how program settings are turned into stored strings and back, using a store held in
 * memory. Reading has to cope with whatever is there: missing or unreadable text takes a default,
 * and numbers outside their range are pulled to its nearest end where a range applies. Writing
 * returns false when the store refuses. The options, zoom, undo limit, recent files and window
 * position each have their own functions, but all share one application name and differ by section
 * and key.
 */
#include "platform/program_settings.h"

#include "doubles/memory_settings_store.h"

#include <gtest/gtest.h>

namespace {

// The functions under test are not given this name, so it has to match the one they use
// themselves.
const QString kApp = "Hueloom";

TEST(ProgramOptions, NothingStoredGivesTheDefaults) {
    const MemorySettingsStore store;
    const ProgramOptions o = readProgramOptions(store, "/opt/hueloom/");
    EXPECT_FALSE(o.enableBorders);
    EXPECT_TRUE(o.enableAutoPreserve);
    EXPECT_EQ(o.startupFolder, "/opt/hueloom/");
    // The default folder gets its trailing separator when the caller leaves it out, and no second
    // one when it is already there.
    EXPECT_EQ(readProgramOptions(store, "/opt/hueloom").startupFolder, "/opt/hueloom/");
}

TEST(ProgramOptions, StoredValuesAreReadAndUnreadableOnesTakeTheirDefaults) {
    MemorySettingsStore store;
    store.set(kApp, "Options", "EnableBorders", "True");
    // Off can be written as "0" as well as "False", and this differs from the default of on, so
    // the value was really read.
    store.set(kApp, "Options", "EnableAutoPreserve", "0");
    store.set(kApp, "Options", "StartupFolder", "/home/me/skins");
    ProgramOptions o = readProgramOptions(store, "/opt/");
    EXPECT_TRUE(o.enableBorders);
    EXPECT_FALSE(o.enableAutoPreserve);
    EXPECT_EQ(o.startupFolder, "/home/me/skins/");

    // Neither a word that is no truth value nor an empty string counts as off: auto preserve goes
    // back to its default, which is on. An empty folder likewise gives way to the caller's.
    store.set(kApp, "Options", "EnableBorders", "maybe");
    store.set(kApp, "Options", "EnableAutoPreserve", "");
    store.set(kApp, "Options", "StartupFolder", "");
    o = readProgramOptions(store, "/opt/");
    EXPECT_FALSE(o.enableBorders);
    EXPECT_TRUE(o.enableAutoPreserve);
    EXPECT_EQ(o.startupFolder, "/opt/");
}

TEST(ProgramOptions, WrittenAsTrueFalseAndAFolderEndingInASeparator) {
    MemorySettingsStore store;
    ASSERT_TRUE(writeProgramOptions(store, {true, false, "/home/me/skins"}));
    EXPECT_EQ(store.get(kApp, "Options", "EnableBorders", ""), "True");
    EXPECT_EQ(store.get(kApp, "Options", "EnableAutoPreserve", ""), "False");
    EXPECT_EQ(store.get(kApp, "Options", "StartupFolder", ""), "/home/me/skins/");
    store.setFailing(true);
    EXPECT_FALSE(writeProgramOptions(store, {true, false, "/"}));
}

TEST(ProgramOptions, RecoverySecondsWithinReasonAndWrittenWithTheOthers) {
    const struct {
        const char* stored; // nullptr: nothing stored
        int seconds;
    } cases[] = {
        {nullptr, 30}, {"0", 0}, {"45", 45}, {"-3", 0}, {"99999", 3600}, {"soon", 30}, {"", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        MemorySettingsStore store;
        if (c.stored)
            store.set(kApp, "Options", "RecoverySeconds", c.stored);
        EXPECT_EQ(readProgramOptions(store, "/").recoverySeconds, c.seconds);
    }
    MemorySettingsStore store;
    ProgramOptions o{true, false, "/home/me/skins"};
    // Zero is a real choice and has to survive the round trip without turning into the default of
    // 30.
    o.recoverySeconds = 0;
    ASSERT_TRUE(writeProgramOptions(store, o));
    EXPECT_EQ(store.get(kApp, "Options", "RecoverySeconds", ""), "0");
    EXPECT_EQ(readProgramOptions(store, "/").recoverySeconds, 0);
}

TEST(ZoomAndUndoLimit, ReadWithTheirDefaultsAndTheUndoLimitWithinReason) {
    const struct {
        const char* stored; // nullptr: nothing stored
        int zoom;
        int undoLimit;
    } cases[] = {
        {nullptr, 1, 200},
        {"3", 3, 3},
        {"2.6", 3, 3},
        {"lots", 1, 200},
        {"", 1, 200},
        {"0", 0, 1},
        {"-5", -5, 1},
        {"25000", 25000, 10000},
        {"10000", 10000, 10000},
        {"1", 1, 1},
        {"99999999999", 1, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        MemorySettingsStore store;
        if (c.stored) {
            store.set(kApp, "Options", "Zoom", c.stored);
            store.set(kApp, "Options", "UndoLimit", c.stored);
        }
        EXPECT_EQ(readZoom(store), c.zoom);
        EXPECT_EQ(readUndoLimit(store), c.undoLimit);
    }
    MemorySettingsStore store;
    ASSERT_TRUE(writeZoom(store, 4));
    EXPECT_EQ(store.get(kApp, "Options", "Zoom", ""), "4");
    EXPECT_EQ(readZoom(store), 4);
    store.setFailing(true);
    EXPECT_FALSE(writeZoom(store, 2));
}

TEST(RecentFiles, AllFourKeysAreWrittenAndReadAsAGroup) {
    MemorySettingsStore store;
    EXPECT_EQ(readRecentFiles(store), (RecentFiles{"", "", "", ""}));
    ASSERT_TRUE(writeRecentFiles(store, {"/a.gwy", "/b.gwy", "/c.gwy", "/d.gwy"}));
    // A shorter list has to overwrite the old fourth entry, or "/d.gwy" would come back on the
    // next read.
    ASSERT_TRUE(writeRecentFiles(store, {"/e.gwy", "/a.gwy", "/b.gwy", ""}));
    // The fallback "missing" tells a key stored as empty from one that was not written at all.
    EXPECT_EQ(store.get(kApp, "MRU", "MRU4", "missing"), "");
    EXPECT_EQ(readRecentFiles(store), (RecentFiles{"/e.gwy", "/a.gwy", "/b.gwy", ""}));
}

TEST(WindowPosition, NothingUntilInitIsOne) {
    MemorySettingsStore store;
    EXPECT_FALSE(readWindowPosition(store));
    store.set(kApp, "WindowPos", "Top", "1500");
    store.set(kApp, "WindowPos", "Left", "3000");
    // Top and Left alone are not enough; without Init the result stays empty.
    EXPECT_FALSE(readWindowPosition(store));
    store.set(kApp, "WindowPos", "Init", "0");
    EXPECT_FALSE(readWindowPosition(store));
    store.set(kApp, "WindowPos", "Init", "1");
    // Stored values are twips at 15 to the pixel: Left 3000 / 15 = 200 and Top 1500 / 15 = 100.
    EXPECT_EQ(readWindowPosition(store), QPoint(200, 100));
}

TEST(WindowPosition, StoredInTwipsAndReadBackInPixels) {
    MemorySettingsStore store;
    ASSERT_TRUE(writeWindowPosition(store, QPoint(37, 120)));
    // 37 * 15 = 555, and below it 120 * 15 = 1800.
    EXPECT_EQ(store.get(kApp, "WindowPos", "Left", ""), "555");
    EXPECT_EQ(store.get(kApp, "WindowPos", "Top", ""), "1800");
    EXPECT_EQ(store.get(kApp, "WindowPos", "Init", ""), "1");
    EXPECT_EQ(readWindowPosition(store), QPoint(37, 120));
}

TEST(WindowPosition, EdgesOffTheScreenOrUnreadableReadAsZero) {
    MemorySettingsStore store;
    store.set(kApp, "WindowPos", "Init", "1");
    // A negative edge reads as 0, not as a place off the screen.
    store.set(kApp, "WindowPos", "Left", "-200");
    store.set(kApp, "WindowPos", "Top", "nowhere");
    EXPECT_EQ(readWindowPosition(store), QPoint(0, 0));
    // A window far off the screen's origin still stores within 32 bits.
    ASSERT_TRUE(writeWindowPosition(store, QPoint(-300000000, 10)));
    // -300000000 * 15 is -4500000000, which is below the 32-bit range, so the lowest value of that
    // range is stored.
    EXPECT_EQ(store.get(kApp, "WindowPos", "Left", ""), "-2147483648");
    store.setFailing(true);
    EXPECT_FALSE(writeWindowPosition(store, QPoint(1, 1)));
}

} // namespace
