// One set of expectations for every settings store: the INI files on disk and
// the in-memory store that tests of other layers use.
#include "doubles/memory_settings_store.h"
#include "platform/qsettings_store.h"

#include "support/test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <sys/resource.h>

namespace {

// Owns a store together with the data under it, so the contract tests need not know which kind
// they run on. The destructor is virtual because fixtures are deleted through a pointer to this
// base.
class StoreFixture {
public:
    virtual ~StoreFixture() = default;
    virtual SettingsStore& store() = 0;
    // A second store over the same data, as the next run of the program sees it.
    virtual std::unique_ptr<SettingsStore> reopen() = 0;
};

class MemoryFixture : public StoreFixture {
public:
    SettingsStore& store() override { return store_; }
    // The data lives inside the store object itself, so there is nothing to open again. Callers
    // must check for null and skip the second pass.
    std::unique_ptr<SettingsStore> reopen() override { return nullptr; }

private:
    MemorySettingsStore store_;
};

class IniFixture : public StoreFixture {
public:
    IniFixture() : store_(folder_.path() + "config") {}
    SettingsStore& store() override { return store_; }
    std::unique_ptr<SettingsStore> reopen() override {
        // Opens the same folder while the first store is still alive, so values have to be on disk
        // by now to be found.
        return std::make_unique<QSettingsStore>(folder_.path() + "config");
    }

private:
    // Declared before store_ because the store's constructor argument uses its path, and members
    // are built in this order. Destruction runs in reverse, so the store goes before its folder.
    testsupport::TempFolder folder_;
    QSettingsStore store_;
};

// Carries a factory function rather than a fixture: parameters are copied by the test framework,
// and each test needs a store of its own.
struct StoreKind {
    const char* name;
    std::unique_ptr<StoreFixture> (*make)();
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const StoreKind& k, std::ostream* os) {
    *os << k.name;
}

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { fixture = GetParam().make(); }
    SettingsStore& store() { return fixture->store(); }
    std::unique_ptr<StoreFixture> fixture;
};

TEST_P(SettingsStoreContract, AMissingValueGivesTheDefault) {
    EXPECT_EQ(store().get("Hueloom", "Options", "EnableBorders", "False"), "False");
    ASSERT_TRUE(store().set("Hueloom", "Options", "EnableBorders", "True"));
    // Each of these three lookups differs from the stored entry in one part only: key, section or
    // application. A store that ignored that part would return True.
    EXPECT_EQ(store().get("Hueloom", "Options", "Other", "dflt"), "dflt");
    EXPECT_EQ(store().get("Hueloom", "MRU", "EnableBorders", "dflt"), "dflt");
    EXPECT_EQ(store().get("Other", "Options", "EnableBorders", "dflt"), "dflt");
}

TEST_P(SettingsStoreContract, AnEmptyValueIsAValue) {
    ASSERT_TRUE(store().set("Hueloom", "MRU", "MRU4", ""));
    EXPECT_EQ(store().get("Hueloom", "MRU", "MRU4", "dflt"), "");
}

TEST_P(SettingsStoreContract, ValuesComeBackExactlyAsStored) {
    // The text 1f is added separately because a hex escape in C++ swallows the hex digits after
    // it. The NUL comes from a QChar because a C string would end there.
    const QStringList values = {
        "True",
        "/home/me/skins/My Skin.gwy",
        "C:\\skins\\a,b\\Skin.gwy",
        "  blanks around  ",
        "a=b;c#d",
        "\"quoted\"",
        "line\nbreak",
        "Grüße ✓",
        "-200",
        "%2F/slash",
        // What the INI form escapes or takes for something else.
        "@Invalid()",
        QStringLiteral("esc\x1b") + "1f",
        QString(QChar(0)) + "7",
        "tab\there",
        "back\\slash\\",
        "wide \U0001F600",
    };
    int i = 0;
    for (const QString& v : values)
        ASSERT_TRUE(store().set("Hueloom", "Test", QString("Key%1").arg(i++), v));
    ASSERT_TRUE(store().set("Hueloom", "Test", "Key0", "False")); // overwritten
    i = 0;
    for (const QString& v : values) {
        // Key0 was overwritten after the loop, so its expected value is no longer the one in the
        // list.
        const QString expected = i == 0 ? QString("False") : v;
        EXPECT_EQ(store().get("Hueloom", "Test", QString("Key%1").arg(i++), "?"), expected);
    }
    // Reads everything again through a second store, so a value that only survived in the first
    // store's memory would show up here.
    if (auto next = fixture->reopen()) {
        i = 0;
        for (const QString& v : values) {
            const QString expected = i == 0 ? QString("False") : v;
            EXPECT_EQ(next->get("Hueloom", "Test", QString("Key%1").arg(i++), "?"), expected);
        }
    }
}

TEST_P(SettingsStoreContract, ApplicationsSectionsAndKeysAreSeparate) {
    ASSERT_TRUE(store().set("Hueloom", "WindowPos", "Top", "1"));
    ASSERT_TRUE(store().set("Hueloom", "MRU", "Top", "2"));
    ASSERT_TRUE(store().set("Other", "WindowPos", "Top", "3"));
    // QSettings uses the slash to separate groups, so a section name holding one must not be split
    // or mixed up with WindowPos.
    ASSERT_TRUE(store().set("Hueloom", "Window/Pos", "Top", "4"));
    // General is the section in which the INI format of QSettings keeps keys without a group, so a
    // section really called that needs its own check.
    ASSERT_TRUE(store().set("Hueloom", "General", "Größe", "5"));
    EXPECT_EQ(store().get("Hueloom", "WindowPos", "Top", ""), "1");
    EXPECT_EQ(store().get("Hueloom", "MRU", "Top", ""), "2");
    EXPECT_EQ(store().get("Other", "WindowPos", "Top", ""), "3");
    EXPECT_EQ(store().get("Hueloom", "Window/Pos", "Top", ""), "4");
    EXPECT_EQ(store().get("Hueloom", "General", "Größe", ""), "5");
}

std::unique_ptr<StoreFixture> memoryStore() {
    return std::make_unique<MemoryFixture>();
}
std::unique_ptr<StoreFixture> iniStore() {
    return std::make_unique<IniFixture>();
}

// Runs each contract test once per kind of store. The lambda gives the tests readable suffixes,
// which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Implementations, SettingsStoreContract,
                         ::testing::Values(StoreKind{"Memory", memoryStore},
                                           StoreKind{"QSettings", iniStore}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QSettingsStore, KeepsOneIniFilePerApplicationInItsFolder) {
    testsupport::TempFolder folder;
    // The test does not make sub/dir, so the store has to create both levels on its first write.
    QSettingsStore store(folder.path() + "sub/dir");
    ASSERT_TRUE(store.set("Hueloom", "Options", "EnableBorders", "True"));
    EXPECT_EQ(store.fileFor("Hueloom"), folder.path() + "sub/dir/Hueloom.ini");
    const QByteArray ini = testsupport::readBytes(store.fileFor("Hueloom"));
    EXPECT_NE(ini.indexOf("[Options]"), -1) << ini.constData();
    EXPECT_NE(ini.indexOf("EnableBorders=True"), -1) << ini.constData();
    // Nothing else is left beside it (the write goes through a temporary file).
    EXPECT_EQ(QDir(folder.path() + "sub/dir").entryList(QDir::Files), QStringList{"Hueloom.ini"});
}

TEST(QSettingsStore, WritesTheFileOnlyForAValueNotStoredYet) {
    testsupport::TempFolder folder;
    QSettingsStore store(folder.path());
    ASSERT_TRUE(store.set("Hueloom", "MRU", "MRU1", "/skins/a.gwy"));
    const QString ini = store.fileFor("Hueloom");
    // A time far in the past, so a write is noticed however coarse the file system's clock is, and
    // without waiting.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // Sets the file's time back to `old`. It has to be called again before each check that follows
    // a real write, because that write moved the time on.
    auto age = [&] {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    auto written = [&] { return QFileInfo(ini).lastModified().toUTC() != old; };

    age();
    EXPECT_TRUE(store.set("Hueloom", "MRU", "MRU1", "/skins/a.gwy"));
    EXPECT_FALSE(written()) << "the same value again";
    {
        // Nor is the lock taken for it: taking it flushes a file to the disk,
        // and the window writes back every value it read when it closes.
        QLockFile other(ini + ".lock");
        // Held only to the end of this block, so the sets below, which do have to write, find it
        // free.
        ASSERT_TRUE(other.lock());
        EXPECT_TRUE(store.set("Hueloom", "MRU", "MRU1", "/skins/a.gwy"));
    }

    // Each value differs from the one stored before it: a.gwy, then b.gwy, then empty. So both
    // rounds must write.
    for (const char* value : {"/skins/b.gwy", ""}) {
        age();
        EXPECT_TRUE(store.set("Hueloom", "MRU", "MRU1", value));
        EXPECT_TRUE(written()) << value;
        EXPECT_EQ(store.get("Hueloom", "MRU", "MRU1", "dflt"), value);
    }
    // An empty value is stored, not taken for a missing key.
    age();
    EXPECT_TRUE(store.set("Hueloom", "MRU", "MRU2", ""));
    EXPECT_TRUE(written());
    EXPECT_EQ(store.get("Hueloom", "MRU", "MRU2", "dflt"), "");
}

TEST(QSettingsStore, ReadsAHandEditedValueWithCommasWhole) {
    testsupport::TempFolder folder;
    testsupport::writeBytes(folder.file("Hueloom.ini"),
                            "[MRU]\nMRU1=/skins/a, b.gwy\n[Options]\nEnableBorders=1\n");
    const QSettingsStore store(folder.path());
    // QSettings takes an unquoted comma as a list separator and drops the blank after it. The
    // expected value is the parts joined by a bare comma.
    EXPECT_EQ(store.get("Hueloom", "MRU", "MRU1", ""), "/skins/a,b.gwy");
    EXPECT_EQ(store.get("Hueloom", "Options", "EnableBorders", ""), "1");
}

TEST(QSettingsStore, ReportsAFileThatCannotBeWritten) {
    testsupport::TempFolder folder;
    // The settings file's name is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(folder.path() + "Hueloom.ini"));
    QSettingsStore store(folder.path());
    EXPECT_FALSE(store.set("Hueloom", "Options", "EnableBorders", "True"));
    // After the failed set the value must not be readable either, not even from memory.
    EXPECT_EQ(store.get("Hueloom", "Options", "EnableBorders", "dflt"), "dflt");

    // The folder itself cannot be made: a file stands in its way.
    testsupport::writeBytes(folder.file("blocked"), "x");
    QSettingsStore blocked(folder.path() + "blocked/inner");
    EXPECT_FALSE(blocked.set("Hueloom", "Options", "EnableBorders", "True"));
}

// Qt writes the settings file whole or not at all (through QSaveFile, whose
// short writes it checks), so the store needs no safe write of its own.
TEST(QSettingsStore, AFileSizeLimitKeepsTheOldFileAndIsReported) {
    testsupport::TempFolder folder;
    QSettingsStore store(folder.path());
    ASSERT_TRUE(store.set("Hueloom", "MRU", "MRU1", "/skins/a.gwy"));
    const QByteArray before = testsupport::readBytes(store.fileFor("Hueloom"));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Large enough for the small file already there, too small for the 4000 characters added next.
    // Only the soft limit is lowered, so the old one can be put back without privileges.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later: limit and signal handler hold for the whole process,
    // so both are restored before any expectation reports something.
    const bool stored = store.set("Hueloom", "MRU", "MRU2", QString(4000, QLatin1Char('x')));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(stored);
    EXPECT_EQ(testsupport::readBytes(store.fileFor("Hueloom")), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Hueloom.ini"});
}

TEST(MemorySettingsStore, CanBeMadeToFail) {
    MemorySettingsStore store;
    store.setFailing(true);
    EXPECT_FALSE(store.set("Hueloom", "Options", "EnableBorders", "True"));
    // A failed set leaves nothing behind, as with the store on disk.
    EXPECT_EQ(store.get("Hueloom", "Options", "EnableBorders", "dflt"), "dflt");
}

} // namespace
