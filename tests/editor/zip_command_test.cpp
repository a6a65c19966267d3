// Create Zip File from the window: the save question and its answers, the
// document the dialog is given, and packing the example skin.
#include "editor_harness.h"
#include "picture_files.h"

#include "controls/light_tab.h"
#include "controls/uc_rect.h"
#include "editor/tool_ids.h"
#include "editor/zip_dialog.h"
#include "packaging/archive_reading.h"
#include "when_ready.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;
using testsupport::readBytes;

namespace {

const QString kMustSave =
    u"You must save your skin first.  Would you like Hueloom to save your skin now?"_s;

// What the dialog showed when it opened.
struct Seen {
    QStringList files;
    QString archive;
};

// Once the dialog is shown, notes what it lists and presses `button` on it.
std::unique_ptr<WhenReady> whenZipDialogShown(Seen& seen, const char* button = "cmdCancel") {
    return whenShown<frmZip>(u"frmZip"_s, [&seen, button](frmZip& d) {
        seen.files = d.files();
        seen.archive = d.txtFileName->text();
        QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
}

QStringList bareNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(StripPath(path));
    return names;
}

const QStringList kExampleFiles = {
    u"shared_dawn.bmp"_s, u"shared_dusk.jpg"_s,    u"shared_night.gif"_s, u"aurora_agenda.bmp"_s,
    u"launch_grid.bmp"_s, u"aurora_toolbar.bmp"_s, u"aurora_poom.bmp"_s,  u"aurora.gwy"_s};

} // namespace

TEST(CreateZipFile, PacksTheSavedExampleSkinFromTheWindow) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    Seen seen;
    const auto dialog = whenZipDialogShown(seen, "cmdOK");
    w.toolClicked(Id::kCreateZipFile);

    ASSERT_TRUE(dialog->ran());
    EXPECT_EQ(bareNames(seen.files), kExampleFiles);
    const QString archive = example + u"aurora.zip"_s;
    EXPECT_EQ(seen.archive, archive);
    // No question first: the skin is saved and unchanged.
    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_EQ(h.prompter.shown()[0].text,
              u"The zip file %1 was written.  It holds 8 files."_s.arg(archive));

    const auto entries = archivereading::readArchive(archive);
    ASSERT_EQ(entries.size(), std::size_t(kExampleFiles.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, kExampleFiles[qsizetype(i)]);
        EXPECT_EQ(entries[i].data, readBytes(example + entries[i].name)) << entries[i].name;
    }
    QString output;
    EXPECT_EQ(archivereading::unzipTest(archive, &output), 0) << output;
}

TEST(CreateZipFile, EachAnswerToTheSaveQuestion) {
    struct Case {
        PromptAnswer answer;
        bool dialogShown;
        bool packsTheChange; // the open document rather than the skin as saved
    };
    for (const Case c : {Case{PromptAnswer::Yes, true, true}, Case{PromptAnswer::No, true, false},
                         Case{PromptAnswer::Cancel, false, false}}) {
        SCOPED_TRACE(int(c.answer));
        EditorHarness h;
        const QString example = h.copyExample();
        writePicture(example + u"extra.bmp"_s, QSize(240, 269));
        frmMain& w = h.start(h.skinOf(example));
        const QByteArray saved = readBytes(h.skinOf(example));
        // Typed into the Email background box; the command commits it.
        h.find<QComboBox>(u"cboEmailBackground"_s)->setEditText(u"extra.bmp"_s);

        h.prompter.queue(c.answer);
        Seen seen;
        const auto dialog = whenZipDialogShown(seen);
        w.toolClicked(Id::kCreateZipFile);

        ASSERT_GE(h.prompter.shown().size(), 1);
        EXPECT_EQ(h.prompter.shown()[0].title, u"Save Skin?"_s);
        EXPECT_EQ(h.prompter.shown()[0].text, kMustSave);
        EXPECT_EQ(h.prompter.shown()[0].kind, ScriptedPrompter::Kind::YesNoCancel);
        EXPECT_EQ(h.prompter.shown().size(), 1) << "nothing else is said";
        EXPECT_EQ(dialog->ran(), c.dialogShown);
        if (c.dialogShown) {
            EXPECT_EQ(seen.files.contains(example + u"extra.bmp"_s), c.packsTheChange);
            EXPECT_EQ(seen.files.size(), c.packsTheChange ? 9 : 8);
        }
        const bool written = c.answer == PromptAnswer::Yes;
        EXPECT_EQ(readBytes(h.skinOf(example)) != saved, written);
        EXPECT_EQ(w.state().DataChanged(), !written);
        EXPECT_EQ(w.state().skin().BackgroundEmail(), u"extra.bmp"_s) << "the edit is kept";
    }
}

TEST(CreateZipFile, AnEditNotYetCommittedCountsAsAChange) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    h.find<LightTab>(u"LightTab1"_s)->SetActiveTab(2);
    QLineEdit* left = w.rectEditor(u"ucRectMain"_s)->box(RectEdge::Left);
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, u"7"_s);
    ASSERT_FALSE(w.state().DataChanged());

    h.prompter.queue(PromptAnswer::Cancel);
    Seen seen;
    const auto dialog = whenZipDialogShown(seen);
    w.toolClicked(Id::kCreateZipFile);
    EXPECT_FALSE(dialog->ran());
    ASSERT_EQ(h.prompter.shown().size(), 1);
    EXPECT_EQ(h.prompter.shown()[0].text, kMustSave);
    EXPECT_EQ(w.state().skin().RectMain().Left, 7);
}

TEST(CreateZipFile, ANeverSavedSkin) {
    // No: there is nothing to pack yet, and the user is told so.
    {
        EditorHarness h;
        frmMain& w = h.start();
        w.toolClicked(Id::kNew);
        h.prompter.queue(PromptAnswer::No);
        Seen seen;
        const auto dialog = whenZipDialogShown(seen);
        w.toolClicked(Id::kCreateZipFile);
        EXPECT_FALSE(dialog->ran());
        ASSERT_EQ(h.prompter.shown().size(), 2);
        EXPECT_EQ(h.prompter.shown()[1].title, u"Create Zip File"_s);
        EXPECT_EQ(h.prompter.shown()[1].text,
                  u"There is no saved skin to pack yet.  Save your skin first, then create its "
                  "zip file."_s);
    }
    // Yes, then Cancel in the save dialog: the command ends there.
    {
        EditorHarness h;
        frmMain& w = h.start();
        w.toolClicked(Id::kNew);
        h.prompter.queue(PromptAnswer::Yes);
        h.dialogs.cancel();
        Seen seen;
        const auto dialog = whenZipDialogShown(seen);
        w.toolClicked(Id::kCreateZipFile);
        EXPECT_FALSE(dialog->ran());
        EXPECT_EQ(h.prompter.shown().size(), 1);
        EXPECT_EQ(h.dialogs.responsesLeft(), 0);
    }
    // Yes, saved: the dialog packs the skin just written.
    {
        EditorHarness h;
        frmMain& w = h.start();
        w.toolClicked(Id::kNew);
        h.prompter.queue(PromptAnswer::Yes);
        h.dialogs.chooseFile(h.folder.file(u"fresh.gwy"_s));
        Seen seen;
        const auto dialog = whenZipDialogShown(seen);
        w.toolClicked(Id::kCreateZipFile);
        ASSERT_TRUE(dialog->ran());
        EXPECT_EQ(seen.files, QStringList({h.folder.file(u"fresh.gwy"_s)}));
        EXPECT_EQ(seen.archive, h.folder.file(u"fresh.zip"_s));
        EXPECT_TRUE(QFile::exists(h.folder.file(u"fresh.gwy"_s)));
    }
}

TEST(CreateZipFile, NoWhenTheSavedSkinIsGoneIsTold) {
    EditorHarness h;
    const QString example = h.copyExample();
    frmMain& w = h.start(h.skinOf(example));
    w.preview().areaDropped(Area::Main, QPoint(0, 30));
    ASSERT_TRUE(w.state().DataChanged());
    ASSERT_TRUE(QFile::remove(h.skinOf(example)));

    h.prompter.queue(PromptAnswer::No);
    Seen seen;
    const auto dialog = whenZipDialogShown(seen);
    w.toolClicked(Id::kCreateZipFile);
    EXPECT_FALSE(dialog->ran());
    ASSERT_EQ(h.prompter.shown().size(), 2);
    EXPECT_EQ(h.prompter.shown()[1].icon, PromptIcon::Critical);
    EXPECT_TRUE(h.prompter.shown()[1].text.startsWith(
        u"Hueloom cannot read the skin %1 as it was last saved"_s.arg(h.skinOf(example))))
        << h.prompter.shown()[1].text;
    EXPECT_TRUE(w.state().DataChanged());
}
