// Recovery copies of unsaved changes: written once edits settle, gone when
// the skin is back to its saved state, and offered back after a crash.
#include "editor_harness.h"

#include "document/recovery_copy.h"
#include "document/skin_file_limits.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/recovery_folder.h"
#include "editor/recovery_keeper.h"
#include "editor/recovery_offer.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace Id = ToolIds;
using namespace EditorTexts;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The copies in the folder, by the skin name their documents hold.
QStringList copiedSkinNames(const QString& folder) {
    QStringList names;
    for (const QString& file : filesIn(folder)) {
        if (!file.endsWith(RecoveryFolder::kCopySuffix))
            continue;
        RecoveryCopy copy;
        CGlanceway skin;
        if (RecoveryCopy::read(folder + file, copy) && copy.document(skin))
            names.append(skin.SkinName());
    }
    names.sort();
    return names;
}

struct Left {
    QString path;
    QDateTime lastChange;
    // The time as the question gives it: today's by the clock.
    QString time() const { return lastChange.toLocalTime().toString(u"HH:mm"_s); }
};

// The copy an editor that is no longer running left of the skin at `path`
// ("" for one never saved, made in `folder`), read then, with `name` typed
// and its last change `age` seconds ago.
Left leaveCopy(const QString& recovery, const QString& path, const QString& name, qint64 age = 60,
               const QString& folder = QString()) {
    CGlanceway skin;
    if (!path.isEmpty()) {
        EXPECT_TRUE(skin.LoadFile(path).ok());
    }
    skin.SetSkinName(name);
    RecoveryCopy copy;
    copy.skinPath = path;
    copy.workingDirectory = path.isEmpty() ? folder : QFileInfo(path).absolutePath() + u'/';
    copy.lastChange = QDateTime::currentDateTimeUtc().addSecs(-age);
    copy.skinVersion = skin.SourceVersion();
    EXPECT_TRUE(skin.TextToSave(copy.text).ok());
    RecoveryFolder folderOfCopies(recovery);
    QString why;
    const std::unique_ptr<RecoverySlot> slot = folderOfCopies.newSlot(&why);
    EXPECT_TRUE(slot) << why;
    EXPECT_TRUE(copy.write(slot->copyPath()).ok());
    return {slot->copyPath(), copy.lastChange};
}

void typeName(EditorHarness& h, const QString& text) {
    auto* box = h.find<QLineEdit>(u"txtSkinName"_s);
    box->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The offer comes once the window's start is done.
void letTheOfferRun() {
    QTest::qWait(20);
}

struct RecoveryWindow {
    RecoveryWindow() { h.services.recoveryFolder = recovery; }

    frmMain& start(const QString& argument = QString()) {
        frmMain& w = h.start(argument);
        letTheOfferRun();
        return w;
    }
    RecoveryKeeper& keeper() { return *h.window().recoveryKeeper(); }

    EditorHarness h;
    QString recovery = h.folder.file(u"state/recovery/"_s);
    QString folder = h.copyExample();
    QString skin = h.skinOf(folder);
};

} // namespace

// A keeper on its own, with short times: nothing is written without a change,
// a change is written once edits settle, and while they go on at least every
// so often.
TEST(RecoveryKeeper, WritesOnlyChangesOnceEditsSettleAndWhileTheyGoOn) {
    testsupport::TempFolder dir;
    RecoveryFolder folder(dir.file(u"recovery"_s));
    EditorState state;
    state.setSkinOpen(true);
    RecoveryKeeper keeper(state, folder, [] { return RecoveryKeeper::Timing{150, 600}; });

    // Nothing changed: filling controls, a save, the skin read again.
    state.setFormLoading(true);
    state.SetDataChanged(true);
    state.setFormLoading(false);
    state.SetDataChanged(false);
    QTest::qWait(400);
    EXPECT_FALSE(QFileInfo::exists(folder.path()));

    // Edits every 40 ms for 1.4 s: the copy comes before they end.
    state.setFileMustBeSaved(true);
    QElapsedTimer editing;
    editing.start();
    qint64 writtenAt = -1;
    while (editing.elapsed() < 1400) {
        state.SetDataChanged(true);
        QTest::qWait(40);
        if (writtenAt < 0 && !keeper.copyPath().isEmpty() && QFileInfo::exists(keeper.copyPath()))
            writtenAt = editing.elapsed();
    }
    EXPECT_GE(writtenAt, 0) << "no copy while the edits went on";
    EXPECT_LT(writtenAt, 1300);
    const QString copy = keeper.copyPath();
    QFile::remove(copy);
    // Once they stop, the settling time brings the last of them.  The last
    // edit comes after the copy is taken away: on a busy machine the loop's
    // last wait can outlast the settling time, and the copy that brings
    // would leave nothing newer to write.
    state.SetDataChanged(true);
    QElapsedTimer sinceLastEdit;
    sinceLastEdit.start();
    QTest::qWait(80);
    if (sinceLastEdit.elapsed() < 150) {
        EXPECT_FALSE(QFileInfo::exists(copy)) << "written before the edits settled";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 2000));

    // Back at the saved state the copy goes, the slot's lock with it.
    state.SetDataChanged(false);
    EXPECT_EQ(filesIn(folder.path()), QStringList());
}

TEST(RecoveryKeeper, SetToNeverKeepsNoCopy) {
    testsupport::TempFolder dir;
    RecoveryFolder folder(dir.file(u"recovery"_s));
    EditorState state;
    state.setSkinOpen(true);
    int settle = 50;
    RecoveryKeeper keeper(state, folder, [&] { return RecoveryKeeper::Timing{settle, 200}; });
    state.setFileMustBeSaved(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(keeper.copyPath()); }, 2000));
    // Turned off in Program Options: the copy there was goes at the next edit.
    settle = 0;
    state.SetDataChanged(true);
    QTest::qWait(150);
    EXPECT_EQ(filesIn(folder.path()), QStringList());
}

// In the window: the copy holds what Save would write, and goes with Save,
// with Undo back to the saved skin, and with closing and letting go.
TEST(Recovery, TheCopyFollowsTheSkinsUnsavedChanges) {
    RecoveryWindow r;
    frmMain& w = r.start(r.skin);
    r.keeper().writeNow();
    EXPECT_FALSE(QFileInfo::exists(r.recovery)) << "a copy of a skin without changes";

    typeName(r.h, u"Ember"_s);
    r.keeper().writeNow();
    RecoveryCopy copy;
    ASSERT_TRUE(RecoveryCopy::read(r.keeper().copyPath(), copy).ok());
    QString text;
    ASSERT_TRUE(w.state().skin().TextToSave(text).ok());
    EXPECT_EQ(copy.text, text);
    EXPECT_EQ(copy.skinPath, r.skin);
    EXPECT_EQ(copy.workingDirectory, r.folder);
    EXPECT_TRUE(copy.skinVersion.sameAs(FileVersion::of(r.skin, SkinFileLimits::kMaxBytes)));
    EXPECT_LE(copy.lastChange.secsTo(QDateTime::currentDateTimeUtc()), 5);

    w.undoHistory().stack().undo();
    ASSERT_FALSE(w.state().DataChanged());
    EXPECT_EQ(filesIn(r.recovery), QStringList());

    typeName(r.h, u"Ember"_s);
    r.keeper().writeNow();
    ASSERT_EQ(copiedSkinNames(r.recovery), QStringList{u"AuroraEmber"_s});
    w.toolClicked(Id::kSave);
    EXPECT_EQ(filesIn(r.recovery), QStringList());

    // Close: Cancel keeps the changes and their copy, No lets both go.
    typeName(r.h, u"Ash"_s);
    r.keeper().writeNow();
    r.h.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(r.h.close());
    EXPECT_EQ(copiedSkinNames(r.recovery), QStringList{u"AuroraEmberAsh"_s});
    r.h.prompter.queue(PromptAnswer::No);
    EXPECT_TRUE(r.h.close());
    EXPECT_EQ(filesIn(r.recovery), QStringList());
}

// Recover opens the skin file with the changes as one edit on it: marked
// changed, the title says so, Undo goes back to the file; the copy is the
// window's own from then on.
TEST(Recovery, RecoverAtStartOpensTheChangesOnTheSkinFile) {
    RecoveryWindow r;
    const Left left = leaveCopy(r.recovery, r.skin, u"Recovered"_s);
    r.h.prompter.queue(PromptAnswer::Yes);
    frmMain& w = r.start();

    ASSERT_EQ(r.h.prompter.shown().size(), 1);
    const auto& asked = r.h.prompter.shown().front();
    EXPECT_EQ(asked.title, kRecoverTitle);
    EXPECT_EQ(asked.text,
              kRecoverQuestion.arg(u"aurora.gwy"_s, left.time()) + kRecoverSkinFile.arg(r.skin));
    EXPECT_EQ(asked.captions.yes, u"&Recover"_s);
    EXPECT_EQ(asked.captions.no, u"&Discard"_s);
    EXPECT_EQ(asked.captions.cancel, u"&Later"_s);

    ASSERT_TRUE(r.h.skinShown());
    EXPECT_EQ(w.state().skin().SkinName(), u"Recovered"_s);
    EXPECT_EQ(r.h.find<QLineEdit>(u"txtSkinName"_s)->text(), u"Recovered"_s);
    EXPECT_EQ(w.state().skinPath(), r.skin);
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_EQ(w.windowTitle(), u"aurora.gwy"_s + kRecoveredMark + kTitleSuffix);
    EXPECT_EQ(r.keeper().copyPath(), left.path);
    EXPECT_TRUE(QFileInfo::exists(left.path));

    w.undoHistory().stack().undo();
    EXPECT_EQ(w.state().skin().SkinName(), u"Aurora"_s);
    EXPECT_FALSE(w.state().DataChanged());
    EXPECT_EQ(w.windowTitle(), u"aurora.gwy"_s + kTitleSuffix);
    EXPECT_EQ(filesIn(r.recovery), QStringList());
}

// Discard deletes the copy; Later keeps it, and the next start asks again.
TEST(Recovery, DiscardDeletesAndLaterAsksAgainAtTheNextStart) {
    RecoveryWindow first;
    const Left left = leaveCopy(first.recovery, first.skin, u"Kept"_s);
    first.h.prompter.queue(PromptAnswer::Cancel);
    first.start();
    EXPECT_EQ(first.h.prompter.shown().size(), 1);
    EXPECT_FALSE(first.h.skinShown());
    EXPECT_EQ(filesIn(first.recovery), QStringList{QFileInfo(left.path).fileName()})
        << "the copy stays, without a lock";

    EditorHarness again;
    again.services.recoveryFolder = first.recovery;
    again.prompter.queue(PromptAnswer::No);
    again.start();
    letTheOfferRun();
    EXPECT_EQ(again.prompter.shown().size(), 1);
    EXPECT_FALSE(again.skinShown());
    EXPECT_EQ(filesIn(first.recovery), QStringList());
}

// What is in the folder at start: copies of editors still running are
// theirs; damaged ones are named and go; old ones, those of skins deleted
// and those whose changes the file holds go silently; the rest are asked
// about newest first.
TEST(Recovery, TheStartSortsOutTheFolder) {
    RecoveryWindow r;
    const Left older = leaveCopy(r.recovery, r.skin, u"Older"_s, 2 * 24 * 3600);
    const Left newer = leaveCopy(r.recovery, u""_s, u"Newer"_s, 120, r.folder);
    const Left damaged = leaveCopy(r.recovery, r.skin, u"Damaged"_s);
    const QByteArray bytes = testsupport::readBytes(damaged.path);
    testsupport::writeBytes(damaged.path, bytes.left(bytes.size() / 2));
    leaveCopy(r.recovery, r.skin, u"Stale"_s, 31 * 24 * 3600);
    const QString goneSkin = r.folder + u"gone.gwy"_s;
    ASSERT_TRUE(QFile::copy(r.skin, goneSkin));
    leaveCopy(r.recovery, goneSkin, u"Gone"_s);
    QFile::remove(goneSkin);
    // Saved, but the copy was not removed.
    leaveCopy(r.recovery, r.skin, u"Aurora"_s);
    // Another editor, running, with a copy of its own.
    RecoveryFolder other(r.recovery);
    QString why;
    const std::unique_ptr<RecoverySlot> running = other.newSlot(&why);
    ASSERT_TRUE(running);
    ASSERT_TRUE(QFile::copy(older.path, running->copyPath()));

    r.h.prompter.queue(PromptAnswer::Cancel);
    r.h.prompter.queue(PromptAnswer::Cancel);
    r.start();

    const auto& shown = r.h.prompter.shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].kind, ScriptedPrompter::Kind::Info);
    EXPECT_EQ(shown[0].title, kRecoveryDamagedTitle);
    EXPECT_TRUE(shown[0].text.contains(damaged.path)) << shown[0].text;
    EXPECT_EQ(shown[1].text, kRecoverQuestion.arg(kRecoverUntitled, newer.time()) +
                                 kRecoverOneOfMany.arg(1).arg(2));
    // Made on another day: the question gives the date too.
    const QDateTime olderLocal = older.lastChange.toLocalTime();
    EXPECT_EQ(shown[2].text,
              kRecoverQuestion.arg(u"aurora.gwy"_s,
                                   QLocale().toString(olderLocal.date(), QLocale::ShortFormat) +
                                       u' ' + older.time()) +
                  kRecoverSkinFile.arg(r.skin) + kRecoverOneOfMany.arg(2).arg(2));
    EXPECT_EQ(copiedSkinNames(r.recovery), (QStringList{u"Newer"_s, u"Older"_s, u"Older"_s}));
    EXPECT_TRUE(QFileInfo::exists(older.path));
    EXPECT_TRUE(QFileInfo::exists(newer.path));
}

// A copy whose skin file another program changed since says so; one made
// while the window was running is offered when its skin is opened, once.
TEST(Recovery, OpeningASkinOffersItsCopyOnceAndTellsOfAChangedFile) {
    RecoveryWindow r;
    frmMain& w = r.start();
    EXPECT_TRUE(r.h.prompter.shown().isEmpty());
    leaveCopy(r.recovery, r.skin, u"Meanwhile"_s);
    const QByteArray file = testsupport::readBytes(r.skin);
    testsupport::writeBytes(r.skin, file + "// a note from another program\r\n");
    const auto open = [&] {
        r.h.dialogs.chooseFile(r.skin);
        w.toolClicked(Id::kOpen);
        letTheOfferRun();
    };

    r.h.prompter.queue(PromptAnswer::Cancel);
    open();
    ASSERT_EQ(r.h.prompter.shown().size(), 1);
    EXPECT_TRUE(r.h.prompter.shown().front().text.endsWith(kRecoverFileChanged));
    EXPECT_EQ(w.state().skin().SkinName(), u"Aurora"_s);
    open();
    EXPECT_EQ(r.h.prompter.shown().size(), 1) << "asked twice in one run";

    leaveCopy(r.recovery, r.skin, u"Later still"_s);
    r.h.prompter.queue(PromptAnswer::Yes);
    open();
    ASSERT_EQ(r.h.prompter.shown().size(), 2);
    EXPECT_EQ(w.state().skin().SkinName(), u"Later_still"_s);
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_EQ(copiedSkinNames(r.recovery), (QStringList{u"Later_still"_s, u"Meanwhile"_s}));
}

// A skin never saved comes back untitled, in the folder it was made in.
TEST(Recovery, AnUntitledSkinComesBackUntitledInItsFolder) {
    RecoveryWindow r;
    leaveCopy(r.recovery, u""_s, u"Fresh"_s, 60, r.folder);
    r.h.prompter.queue(PromptAnswer::Yes);
    frmMain& w = r.start();
    ASSERT_TRUE(r.h.skinShown());
    EXPECT_EQ(w.state().skinFileName(), u""_s);
    EXPECT_EQ(w.state().workingDirectory(), r.folder);
    EXPECT_EQ(w.state().skin().SkinName(), u"Fresh"_s);
    EXPECT_TRUE(w.state().DataChanged());
    EXPECT_EQ(w.windowTitle(), kUntitled + kRecoveredMark + kTitleSuffix);
}

// A copy that cannot be written is told on the status line, once until one
// is written again; the editing goes on.
TEST(Recovery, ACopyThatCannotBeWrittenIsToldOnce) {
    EditorHarness h;
    testsupport::writeBytes(h.folder.file(u"blocker"_s), "a file where the folder would be");
    const QString recovery = h.folder.file(u"blocker/recovery/"_s);
    h.services.recoveryFolder = recovery;
    const QString folder = h.copyExample();
    h.start(h.skinOf(folder));
    auto* status = h.find<QLabel>(u"lblStatus"_s);
    typeName(h, u"X"_s);
    h.window().recoveryKeeper()->writeNow();
    EXPECT_EQ(status->text(), kRecoveryNotWritten.arg(kRecoveryFolderNotMade.arg(recovery)));
    status->clear();
    typeName(h, u"Y"_s);
    h.window().recoveryKeeper()->writeNow();
    EXPECT_EQ(status->text(), u""_s);
    EXPECT_EQ(h.window().state().skin().SkinName(), u"AuroraXY"_s);
}
