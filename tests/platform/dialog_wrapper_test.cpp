/*
 * Drives the dialog classes with a scripted backend in place of real windows. A test first tells
 * the backend how the user will answer, then shows a dialog, then checks both the request the
 * backend recorded and what the wrapper kept of the answer. CDialogWrapper reports a cancelled or
 * failed dialog by throwing, while cCommonDialog returns false. The conversion of filter strings
 * to Qt's form is tested by itself, without a dialog.
 */
#include "platform/dialog_wrapper.h"

#include "document/system_colors.h"
#include "doubles/scripted_dialog_backend.h"
#include "platform/file_filter.h"
#include "platform/qt_dialog_backend.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

namespace {

TEST(FileFilter, PairsBecomeQtNameFilters) {
    // A filter alternates descriptions and patterns, parted by "|". A pattern list at the end of a
    // description is dropped so that it does not appear twice, unless nothing else would be left,
    // as in "(*.x)". Upper-case forms are added once: "*.zip; *.ZIP" stays at two patterns, and
    // "*.*" has no letters to change. A description without a pattern, or a pattern with a space
    // inside, yields no filter.
    const std::pair<const char*, QStringList> cases[] = {
        {"Images (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp",
         {"Images (*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)"}},
        {"Glanceway Skin (*.gwy)|*.gwy|All Files|*.*",
         {"Glanceway Skin (*.gwy *.GWY)", "All Files (*.*)"}},
        {"Zip|*.zip; *.ZIP", {"Zip (*.zip *.ZIP)"}},
        {"", {}},
        {"Dangling description", {}},
        {"Broken|*.a b", {}},
        {"(*.x)|*.x", {"(*.x) (*.x *.X)"}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(qtNameFilters(filter), expected) << filter;
}

class DialogWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        dlg.SetDialogTitle("Open Skin");
        dlg.SetFilter("Glanceway Skin (*.gwy)|*.gwy");
        dlg.SetDefaultExt("gwy");
        dlg.SetInitDir("/home/me/skins/");
        dlg.SetFilterIndex(1);
        dlg.SetFlags(0);
    }
    // Must be declared before dlg, which is built with a reference to it; members are constructed
    // in the order of their declaration.
    ScriptedDialogBackend backend;
    CDialogWrapper dlg{backend};
};

TEST_F(DialogWrapperTest, OpenAsksForOneExistingFileAndGivesItsPath) {
    backend.chooseFile("/home/me/skins/Blue.gwy");
    dlg.SetFilename("Old.gwy");
    dlg.ShowOpen();
    EXPECT_EQ(dlg.Filename(), "/home/me/skins/Blue.gwy");
    ASSERT_EQ(backend.fileRequests.size(), 1);
    const FileDialogRequest& r = backend.fileRequests.first();
    EXPECT_EQ(r.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(r.title, "Open Skin");
    EXPECT_EQ(r.nameFilters, QStringList{"Glanceway Skin (*.gwy *.GWY)"});
    EXPECT_EQ(r.defaultExt, "gwy");
    EXPECT_EQ(r.initDir, "/home/me/skins/");
    EXPECT_EQ(r.fileName, "Old.gwy");
    // Asked for although the flags are 0, so opening demands an existing file without the caller
    // setting anything.
    EXPECT_TRUE(r.mustExist);
    EXPECT_FALSE(r.readOnlyBoxShown);
    EXPECT_FALSE(r.confirmOverwrite);
}

TEST_F(DialogWrapperTest, SaveAsksBeforeReplacingAFile) {
    backend.chooseFile("/home/me/skins/New.gwy");
    // The leading dot is dropped on the way to the request, which is expected to hold "gwy".
    dlg.SetDefaultExt(".gwy");
    dlg.ShowSave();
    EXPECT_EQ(dlg.Filename(), "/home/me/skins/New.gwy");
    const FileDialogRequest& r = backend.fileRequests.first();
    EXPECT_EQ(r.mode, FileDialogRequest::Mode::Save);
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_FALSE(r.readOnlyBoxShown);
    EXPECT_EQ(r.defaultExt, "gwy");
}

TEST_F(DialogWrapperTest, CancelOrFailureClearsTheResultAndThrowsTheCancelError) {
    struct Case {
        const char* name;
        // A pointer to the method to show, so that one loop can put the three dialogs through the
        // same checks.
        void (CDialogWrapper::*show)();
        bool fails;
    };
    for (const Case& c : {Case{"open cancelled", &CDialogWrapper::ShowOpen, false},
                          Case{"save cancelled", &CDialogWrapper::ShowSave, false},
                          Case{"open failed", &CDialogWrapper::ShowOpen, true},
                          Case{"colour cancelled", &CDialogWrapper::ShowColor, false},
                          Case{"colour failed", &CDialogWrapper::ShowColor, true}}) {
        SCOPED_TRACE(c.name);
        if (c.fails)
            backend.fail(0x3002);
        else
            backend.cancel();
        // Both results are filled in beforehand; otherwise a cleared value could not be told from
        // one that was never set.
        dlg.SetFilename("/keep/me.gwy");
        dlg.SetColor(0x123456);
        const bool colour = c.show == &CDialogWrapper::ShowColor;
        try {
            (dlg.*c.show)();
            // Reached only when the dialog returns normally, which is wrong in all of these cases.
            ADD_FAILURE() << "no cancel error";
        } catch (const DialogCancelled& e) {
            // The same 32 bits as 0x80040001 on the next line, read as a signed number: 2147745793
            // - 4294967296 = -2147221503.
            EXPECT_EQ(e.Number(), -2147221503);
            EXPECT_EQ(std::uint32_t(e.Number()), 0x80040001u);
            EXPECT_STREQ(e.what(), "");
        }
        // Each kind of dialog clears its own result alone: a file dialog empties the name and
        // leaves the colour, a colour dialog sets the colour to -1 and leaves the name.
        EXPECT_EQ(dlg.Filename(), colour ? "/keep/me.gwy" : "");
        EXPECT_EQ(dlg.Color(), colour ? -1 : 0x123456);
    }
    EXPECT_EQ(backend.unexpected, 0);
}

TEST_F(DialogWrapperTest, ColourStartsAtColorAndGivesTheChosenOne) {
    dlg.SetColor(0x00ff8040); // blue ff, green 80, red 40
    backend.chooseColor(0x00010203);
    dlg.ShowColor();
    EXPECT_EQ(dlg.Color(), 0x00010203);
    ASSERT_EQ(backend.colorRequests.size(), 1);
    EXPECT_EQ(backend.colorRequests.first().initial, 0x00ff8040u);
    // Red sits in the lowest byte and blue in the third, the reverse of QColor's argument order:
    // 0x00ff8040 gives red 40, green 80, blue ff.
    EXPECT_EQ(colorFromRef(0x00ff8040), QColor(0x40, 0x80, 0xff));
    EXPECT_EQ(refFromColor(QColor(0x40, 0x80, 0xff)), 0x00ff8040u);
}

TEST_F(DialogWrapperTest, CustomColoursStartFromTheSystemColoursAndKeepTheUsersChanges) {
    const QPalette palette = QGuiApplication::palette();
    backend.chooseColor(0);
    // The edit happens while the dialog is shown, so the first request still holds the system
    // colour in slot 3 and the loop below can compare all 16.
    backend.editCustomColor(3, 0x00abcdef);
    dlg.ShowColor();
    const CustomColors first = backend.colorRequests[0].customColors;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(first[std::size_t(i)], refFromColor(SystemColors::color(i, palette))) << i;

    // Kept through a cancelled dialog too.
    backend.cancel();
    EXPECT_THROW(dlg.ShowColor(), DialogCancelled);
    const CustomColors second = backend.colorRequests[1].customColors;
    EXPECT_EQ(second[3], 0x00abcdefu);
    EXPECT_EQ(second[4], first[4]);
    EXPECT_EQ(dlg.CustomColorSlots()[3], 0x00abcdefu);

    // Another wrapper has slots of its own.
    ScriptedDialogBackend otherBackend;
    CDialogWrapper other(otherBackend);
    // Slot 3 was changed in dlg but is still the system colour here, so the slots belong to the
    // object and are not shared.
    EXPECT_EQ(other.CustomColorSlots()[3], first[3]);
}

TEST(CommonDialog, ReturnsTrueOrFalseAndNeverThrows) {
    ScriptedDialogBackend backend;
    cCommonDialog dlg(backend);
    QString name = "Skin.zip";
    backend.chooseFile("/out/Skin.zip");
    // `name` goes in as the suggestion and comes back as the chosen path. The last argument asks
    // for the read-only box.
    EXPECT_TRUE(dlg.ShowOpen("Zip Files (*.zip)|*.zip", "Create Zip File", "zip", "/out/", name,
                             nullptr, true));
    EXPECT_EQ(name, "/out/Skin.zip");
    EXPECT_TRUE(backend.fileRequests.last().readOnlyBoxShown);

    backend.cancel();
    EXPECT_FALSE(dlg.ShowSave("Zip Files (*.zip)|*.zip", "Save", "zip", "/out/", name, nullptr));
    // Cancelling leaves the caller's name as it was, where CDialogWrapper would have emptied its
    // own. The error stays 0, which tells a cancelled dialog from a failed one.
    EXPECT_EQ(name, "/out/Skin.zip");
    EXPECT_EQ(dlg.ExtendedError(), 0);

    backend.fail(0x3003);
    EXPECT_FALSE(dlg.ShowOpen("", "Open", "", "/", name, nullptr));
    EXPECT_EQ(dlg.ExtendedError(), 0x3003);
    EXPECT_EQ(backend.unexpected, 0);

    // A dialog nobody scripted is cancelled and counted.
    EXPECT_FALSE(dlg.ShowOpen("", "Open", "", "/", name, nullptr));
    // A scripted answer serves one dialog only: the failure set above was used up by the call
    // before, so this one found none.
    EXPECT_EQ(backend.unexpected, 1);
}

} // namespace
