// The recent-file list: its order and storage, and its four tools.
#include "editor_harness.h"

#include "editor/recent_files.h"
#include "editor/tool_ids.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QFile>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// Entries count from 1, and a free place reads as an empty string, so the result has four items
// however short the list is.
QStringList entries(const RecentFileList& list) {
    QStringList e;
    for (int i = 1; i <= 4; ++i)
        e << list.entry(i);
    return e;
}

// The default "?" tells a key that was not written from one stored empty, which reads as "".
QStringList stored(const MemorySettingsStore& store) {
    QStringList e;
    for (int i = 1; i <= 4; ++i)
        e << store.get(u"Hueloom"_s, u"MRU"_s, u"MRU%1"_s.arg(i), u"?"_s);
    return e;
}

} // namespace

TEST(RecentFiles, NewestFirstFourAtMostAndStoredAsAGroup) {
    MemorySettingsStore store;
    RecentFileList list(store);
    list.load();
    // Five paths for four places: the last one added comes first, and /s/a.gwy, the oldest, drops
    // out.
    for (const char* p : {"/s/a.gwy", "/s/b.gwy", "/s/c.gwy", "/s/d.gwy", "/s/e.gwy"})
        EXPECT_TRUE(list.AddToMRU(QString::fromLatin1(p)));
    const QStringList expected{u"/s/e.gwy"_s, u"/s/d.gwy"_s, u"/s/c.gwy"_s, u"/s/b.gwy"_s};
    EXPECT_EQ(entries(list), expected);
    EXPECT_EQ(stored(store), expected);

    // A second list on the same store holds nothing in memory, so what it shows has to come from
    // load().
    RecentFileList again(store);
    again.load();
    EXPECT_EQ(entries(again), expected);
}

TEST(RecentFiles, AKnownPathKeepsItsPlaceAndLetterCaseCounts) {
    MemorySettingsStore store;
    RecentFileList list(store);
    list.load();
    list.AddToMRU(u"/s/a.gwy"_s);
    list.AddToMRU(u"/s/b.gwy"_s);
    // False means the path was already listed. It stays second and isn't moved to the front, so a
    // tool keeps its number when its skin is opened again.
    EXPECT_FALSE(list.AddToMRU(u"/s/a.gwy"_s));
    EXPECT_EQ(entries(list), QStringList({u"/s/b.gwy"_s, u"/s/a.gwy"_s, QString(), QString()}));
    EXPECT_TRUE(list.AddToMRU(u"/s/A.gwy"_s));
    EXPECT_EQ(list.entry(1), u"/s/A.gwy"_s);
}

TEST(RecentFiles, RemovingMovesTheLaterOnesUp) {
    MemorySettingsStore store;
    RecentFileList list(store);
    list.load();
    for (const char* p : {"/s/a.gwy", "/s/b.gwy", "/s/c.gwy"})
        list.AddToMRU(QString::fromLatin1(p));
    EXPECT_TRUE(list.remove(u"/s/b.gwy"_s));
    // /s/a.gwy moves from place 3 to 2, and the freed third place is stored as empty. Left
    // unwritten, it would bring the old entry back at the next load.
    EXPECT_EQ(stored(store), QStringList({u"/s/c.gwy"_s, u"/s/a.gwy"_s, QString(), QString()}));
    EXPECT_FALSE(list.remove(u"/s/b.gwy"_s));
}

TEST(RecentFiles, AFailingStoreIsNoticed) {
    MemorySettingsStore store;
    RecentFileList list(store);
    // Set before the first path is added, so that the write made by AddToMRU is the one that
    // fails.
    store.setFailing(true);
    list.AddToMRU(u"/s/a.gwy"_s);
    EXPECT_FALSE(list.stored());
    EXPECT_EQ(list.entry(1), u"/s/a.gwy"_s) << "the list still works for the session";
}

TEST(RecentFileTools, ShowTheListAndOpenTheirSkins) {
    EditorHarness h;
    const QString one = h.copyExample(u"one"_s);
    const QString two = h.copyExample(u"two"_s);
    frmMain& w = h.start();
    EXPECT_FALSE(w.tools().isVisible(Id::kMRUSep));
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(w.tools().isVisible(Id::recent(i)));

    // The file must be chosen before the click, because the open tool takes its answer from the
    // scripted dialog.
    h.dialogs.chooseFile(h.skinOf(one));
    w.toolClicked(Id::kOpen);
    h.dialogs.chooseFile(h.skinOf(two));
    w.toolClicked(Id::kOpen);
    EXPECT_TRUE(w.tools().isVisible(Id::kMRUSep));
    EXPECT_EQ(w.tools().caption(Id::recent(1)), u"&1 "_s + h.skinOf(two));
    EXPECT_EQ(w.tools().caption(Id::recent(2)), u"&2 "_s + h.skinOf(one));
    EXPECT_TRUE(w.tools().isVisible(Id::recent(2)));
    EXPECT_FALSE(w.tools().isVisible(Id::recent(3)));

    // Place 2 holds the skin opened first. Opening it changes the working directory but not the
    // order of the list.
    w.toolClicked(Id::recent(2));
    EXPECT_EQ(w.state().workingDirectory(), one);
    EXPECT_EQ(w.tools().caption(Id::recent(1)), u"&1 "_s + h.skinOf(two))
        << "a skin on the list keeps its place";
}

TEST(RecentFileTools, AMissingSkinIsToldAndMayBeTakenOff) {
    for (const PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
        // A new window for each answer, since Yes changes the list that the other case starts
        // from.
        EditorHarness h;
        const QString one = h.copyExample(u"one"_s);
        frmMain& w = h.start(h.skinOf(one));
        // Deleted after the start, which has put the skin on the list; the tool then points at a
        // file that is gone.
        QFile::remove(h.skinOf(one));
        h.prompter.queue(answer);
        w.toolClicked(Id::recent(1));
        ASSERT_EQ(h.prompter.shown().size(), 1);
        EXPECT_TRUE(h.prompter.shown()[0].text.contains(h.skinOf(one)));
        EXPECT_EQ(w.recentFiles().entry(1).isEmpty(), answer == PromptAnswer::Yes);
        // The separator goes with the last entry: Yes empties the one-skin list, No leaves both.
        EXPECT_EQ(w.tools().isVisible(Id::kMRUSep), answer == PromptAnswer::No);
        EXPECT_EQ(w.state().skin().SkinName(), u"Aurora"_s) << "the open skin stays";
    }
}
