// Taking a chosen picture into a skin: copies that never lose a picture,
// names the device can read, and renames that never overwrite a file.
#include "doubles/scripted_prompter.h"
#include "editor/editor_texts.h"
#include "editor/image_import.h"
#include "editor/image_rename.h"
#include "picture_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using ImageImport::TakeChosenImage;
using ImageRename::ValidateImageName;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

namespace {

// Each test makes its own, so files, queued answers and shown prompts don't carry over between
// tests.
struct Folders {
    TempFolder skin;  // the working directory
    TempFolder other; // where pictures are chosen from
    ScriptedPrompter prompter;

    // Gives the name to put into the skin, or nullopt when the picture isn't taken. Answers to
    // expected questions must be queued before the call.
    std::optional<QString> take(const QString& source, bool autoCopy) {
        return TakeChosenImage({source, QFileInfo(source).fileName()}, skin.path(), autoCopy,
                               prompter);
    }
};

} // namespace

TEST(CopyPicture, CopiesEveryByteAndReplacesOnlyWhenComplete) {
    Folders f;
    // 614400 bytes against the limit of 65536 below, so the copy starts and then fails partway.
    const QByteArray big(600 * 1024, 'p');
    writeBytes(f.other.file(u"big.bmp"_s), big);
    writeBytes(f.skin.file(u"big.bmp"_s), "the old picture");

    {
        // The limit lasts to the end of this block. It has to be gone before the second copy,
        // which writes the same 614400 bytes and must succeed.
        const FileSizeLimit full(64 * 1024);
        const Outcome failed =
            ImageImport::copyPicture(f.other.file(u"big.bmp"_s), f.skin.file(u"big.bmp"_s));
        EXPECT_FALSE(failed.ok());
        EXPECT_FALSE(failed.reason().isEmpty());
    }
    EXPECT_EQ(readBytes(f.skin.file(u"big.bmp"_s)), "the old picture");
    // filesIn lists hidden files too, so a temporary file under a dot name would also be noticed.
    EXPECT_EQ(filesIn(f.skin.path()), QStringList{u"big.bmp"_s}) << "no partial copy is left";

    // The same copy without the limit, which shows that the limit alone made the first one fail.
    ASSERT_TRUE(
        ImageImport::copyPicture(f.other.file(u"big.bmp"_s), f.skin.file(u"big.bmp"_s)).ok());
    EXPECT_EQ(readBytes(f.skin.file(u"big.bmp"_s)), big);

    // A missing source must be found out before a target appears, or the skin folder would gain an
    // empty picture.
    const Outcome missing =
        ImageImport::copyPicture(f.other.file(u"gone.bmp"_s), f.skin.file(u"gone.bmp"_s));
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(QFile::exists(f.skin.file(u"gone.bmp"_s)));
}

// A copy that replaces a picture is written as every file is: the picture
// keeps its owner and mode.
TEST(CopyPicture, AReplacedPictureKeepsItsOwnerAndMode) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    Folders f;
    writeBytes(f.other.file(u"new.bmp"_s), "the new picture");
    const QString target = f.skin.file(u"new.bmp"_s);
    writeBytes(target, "the old picture");
    // The two ids differ from each other and from root's 0, so a swapped pair or a file newly made
    // by root would both show.
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const Outcome copied = ImageImport::copyPicture(f.other.file(u"new.bmp"_s), target);
    ASSERT_TRUE(copied.ok()) << copied.reason().toStdString();
    // An outcome can be ok and still carry a warning, so success alone doesn't show that owner and
    // mode were kept without complaint.
    EXPECT_EQ(copied.warning(), u""_s);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    // st_mode also holds the file type: a regular file reads 0100640, and the mask leaves 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(target), "the new picture");
}

TEST(TakeChosenImage, WhereThePictureIsAndWhetherItIsCopied) {
    Folders f;
    writeBytes(f.skin.file(u"here.bmp"_s), "here");
    writeBytes(f.other.file(u"far.bmp"_s), "far");
    writeBytes(f.other.file(u"my pic.bmp"_s), "mine");

    // A picture of the skin's own folder is named bare and never copied.
    for (bool autoCopy : {false, true}) {
        // The optional equals the name only if it holds one, so a refused picture fails here too.
        // With autoCopy on, the source would be its own target, and no replace question may come
        // up.
        EXPECT_EQ(f.take(f.skin.file(u"here.bmp"_s), autoCopy), u"here.bmp"_s);
        EXPECT_EQ(filesIn(f.skin.path()), QStringList{u"here.bmp"_s});
    }
    // Opened from elsewhere: named where it is.
    EXPECT_EQ(f.take(f.other.file(u"far.bmp"_s), false), f.other.file(u"far.bmp"_s));
    // The next step relies on this as well: with far.bmp already there, the import would ask
    // before replacing it.
    EXPECT_FALSE(QFile::exists(f.skin.file(u"far.bmp"_s)));
    // Imported: copied and named bare.
    EXPECT_EQ(f.take(f.other.file(u"far.bmp"_s), true), u"far.bmp"_s);
    EXPECT_EQ(readBytes(f.skin.file(u"far.bmp"_s)), "far");
    // Imported under a name the device cannot read: the copy has the
    // corrected name; the original keeps its own.
    EXPECT_EQ(f.take(f.other.file(u"my pic.bmp"_s), true), u"my_pic.bmp"_s);
    EXPECT_EQ(readBytes(f.skin.file(u"my_pic.bmp"_s)), "mine");
    EXPECT_TRUE(QFile::exists(f.other.file(u"my pic.bmp"_s)));
    // Even the corrected name raised no question: the new name goes to the copy, and the user's
    // own file isn't renamed.
    EXPECT_TRUE(f.prompter.shown().isEmpty()) << f.prompter.texts().join(u'\n').toStdString();
}

TEST(TakeChosenImage, ReplaceFileQuestion) {
    Folders f;
    writeBytes(f.other.file(u"taken.bmp"_s), "new");
    writeBytes(f.skin.file(u"taken.bmp"_s), "old");

    // No isn't a cancel: the skin still gets the name and uses the file that is already in its
    // folder.
    f.prompter.queue(PromptAnswer::No);
    EXPECT_EQ(f.take(f.other.file(u"taken.bmp"_s), true), u"taken.bmp"_s);
    EXPECT_EQ(readBytes(f.skin.file(u"taken.bmp"_s)), "old") << "No uses the picture there";
    ASSERT_EQ(f.prompter.shown().size(), 1);
    EXPECT_EQ(f.prompter.shown()[0].title, EditorTexts::kReplaceFileTitle);
    EXPECT_EQ(f.prompter.shown()[0].text, EditorTexts::kReplaceFile);

    f.prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(f.take(f.other.file(u"taken.bmp"_s), true), u"taken.bmp"_s);
    EXPECT_EQ(readBytes(f.skin.file(u"taken.bmp"_s)), "new");

    // The device sees Case.BMP and case.bmp as one picture: that one is
    // replaced, and no second file appears beside it.
    writeBytes(f.skin.file(u"Case.BMP"_s), "old");
    writeBytes(f.other.file(u"case.bmp"_s), "new");
    f.prompter.queue(PromptAnswer::Yes);
    // The result keeps the spelling that was chosen, while the bytes go into the file already
    // there as Case.BMP.
    EXPECT_EQ(f.take(f.other.file(u"case.bmp"_s), true), u"case.bmp"_s);
    EXPECT_EQ(readBytes(f.skin.file(u"Case.BMP"_s)), "new");
    // Tells something only on a file system that keeps letter cases apart; elsewhere case.bmp
    // would find Case.BMP.
    EXPECT_FALSE(QFile::exists(f.skin.file(u"case.bmp"_s)));
}

TEST(TakeChosenImage, AFailedReplaceKeepsTheOldPictureAndSaysWhy) {
    Folders f;
    writeBytes(f.other.file(u"back.bmp"_s), QByteArray(600 * 1024, 'n'));
    writeBytes(f.skin.file(u"back.bmp"_s), "the old picture");
    f.prompter.queue(PromptAnswer::Yes);
    // Declared outside the block so that the result outlives the limit, which is lifted before the
    // files are checked.
    std::optional<QString> taken;
    {
        const FileSizeLimit full(64 * 1024);
        taken = f.take(f.other.file(u"back.bmp"_s), true);
    }
    EXPECT_FALSE(taken.has_value());
    EXPECT_EQ(readBytes(f.skin.file(u"back.bmp"_s)), "the old picture");
    EXPECT_EQ(filesIn(f.skin.path()), QStringList{u"back.bmp"_s});
    // First the replace question, then the message about the failure, which is why the checks
    // below look at index 1.
    ASSERT_EQ(f.prompter.shown().size(), 2);
    EXPECT_EQ(f.prompter.shown()[1].title, EditorTexts::kImageNotTakenTitle);
    // Compares just the start, leaving room for a reason after it. Giving arg() both paths at once
    // keeps a percent sign in the first from being taken for a placeholder.
    EXPECT_TRUE(f.prompter.shown()[1].text.startsWith(
        u"Hueloom could not copy %1 into %2."_s.arg(f.other.file(u"back.bmp"_s), f.skin.path())));
}

// A corrected name that no copy backs is only given when the file itself
// takes it.
TEST(TakeChosenImage, ACorrectedNameWithoutACopyIsARename) {
    // Folder and answer vary independently: the folder decides whether the result is a bare name
    // or a full path, the answer whether there is a result at all.
    struct Case {
        const char* what;
        bool inSkinFolder;
        PromptAnswer answer;
    };
    const Case cases[] = {
        {"skin folder, Yes", true, PromptAnswer::Yes},
        {"skin folder, No", true, PromptAnswer::No},
        {"opened from elsewhere, Yes", false, PromptAnswer::Yes},
        {"opened from elsewhere, No", false, PromptAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        const TempFolder& where = c.inSkinFolder ? f.skin : f.other;
        // The name holds one of each character the device can't read. The space becomes an
        // underscore, the comma and the equals sign are dropped, and "a b,c=.bmp" turns into
        // "a_bc.bmp".
        writeBytes(where.file(u"a b,c=.bmp"_s), "pic");
        f.prompter.queue(c.answer);
        // Without autoCopy no copy could carry the corrected name, so the file itself has to be
        // renamed or the picture is not taken.
        const std::optional<QString> taken = f.take(where.file(u"a b,c=.bmp"_s), false);
        ASSERT_EQ(f.prompter.shown().size(), 1);
        EXPECT_EQ(f.prompter.shown()[0].title, EditorTexts::kInvalidFileNameTitle);
        EXPECT_EQ(f.prompter.shown()[0].text,
                  u"Files to be used in glanceway cannot have any spaces, commas, or equals "
                  "signs.  Would you like Hueloom to rename this file 'a b,c=.bmp' to "
                  "'a_bc.bmp'?\r\n\r\nIf you select No then you will need to rename the file "
                  "yourself before Hueloom will add it to your skin."_s);
        if (c.answer == PromptAnswer::Yes) {
            EXPECT_EQ(taken, c.inSkinFolder ? u"a_bc.bmp"_s : where.file(u"a_bc.bmp"_s));
            EXPECT_EQ(filesIn(where.path()), QStringList{u"a_bc.bmp"_s});
        } else {
            EXPECT_FALSE(taken.has_value());
            EXPECT_EQ(filesIn(where.path()), QStringList{u"a b,c=.bmp"_s});
        }
    }
}

// Three kinds of result are told apart in these tests: a name to use, an empty name after No, and
// nullopt when a rename was agreed to but couldn't be done.
TEST(ValidateImageName, TypedNames) {
    Folders f;
    writeBytes(f.skin.file(u"sky.bmp"_s), "sky");
    const QString dir = f.skin.path();
    // Nothing to ask about: no such file, or a name the device reads.
    EXPECT_EQ(ValidateImageName(u"no such,file.bmp"_s, dir, f.prompter), u"no such,file.bmp"_s);
    EXPECT_EQ(ValidateImageName(u"sky.bmp"_s, dir, f.prompter), u"sky.bmp"_s);
    // Found in spite of its letter case, and given back as typed rather than as the file on disk
    // is spelled.
    EXPECT_EQ(ValidateImageName(u"SKY.BMP"_s, dir, f.prompter), u"SKY.BMP"_s);
    EXPECT_TRUE(f.prompter.shown().isEmpty());

    writeBytes(f.skin.file(u"a,b=c.bmp"_s), "abc");
    f.prompter.queue(PromptAnswer::No);
    EXPECT_EQ(ValidateImageName(u"a,b=c.bmp"_s, dir, f.prompter), QString()) << "No empties it";
    EXPECT_TRUE(QFile::exists(f.skin.file(u"a,b=c.bmp"_s)));
    // No left the file in place, so the same name can be asked about again, this time with Yes.
    f.prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(ValidateImageName(u"a,b=c.bmp"_s, dir, f.prompter), u"abc.bmp"_s);
    EXPECT_EQ(readBytes(f.skin.file(u"abc.bmp"_s)), "abc");
    EXPECT_FALSE(QFile::exists(f.skin.file(u"a,b=c.bmp"_s)));

    // A full path keeps its folder.
    writeBytes(f.other.file(u"far away.bmp"_s), "far");
    f.prompter.queue(PromptAnswer::Yes);
    // The path is absolute, so the file is renamed in its own folder and not looked for in the
    // skin's.
    EXPECT_EQ(ValidateImageName(f.other.file(u"far away.bmp"_s), dir, f.prompter),
              f.other.file(u"far_away.bmp"_s));
    EXPECT_TRUE(QFile::exists(f.other.file(u"far_away.bmp"_s)));
}

TEST(ValidateImageName, ARenameOntoATakenNameIsRefused) {
    Folders f;
    writeBytes(f.skin.file(u"a b.bmp"_s), "blank");
    // Taken in another letter case, which the device cannot tell apart.
    writeBytes(f.skin.file(u"A_B.bmp"_s), "underscore");
    f.prompter.queue(PromptAnswer::Yes);
    // nullopt and not an empty name: the user said Yes, but the rename was refused.
    EXPECT_EQ(ValidateImageName(u"a b.bmp"_s, f.skin.path(), f.prompter), std::nullopt);
    EXPECT_EQ(readBytes(f.skin.file(u"a b.bmp"_s)), "blank");
    EXPECT_EQ(readBytes(f.skin.file(u"A_B.bmp"_s)), "underscore");
    // Sorted by character code, where 'A' (65) comes before 'a' (97).
    EXPECT_EQ(filesIn(f.skin.path()), QStringList({u"A_B.bmp"_s, u"a b.bmp"_s}));
    ASSERT_EQ(f.prompter.shown().size(), 2);
    EXPECT_EQ(f.prompter.shown()[1].title, EditorTexts::kImageNotTakenTitle);
    // The message names the wanted a_b.bmp, not the A_B.bmp that stands in its way.
    EXPECT_TRUE(f.prompter.shown()[1].text.contains(u"A file named a_b.bmp is in that folder"_s))
        << f.prompter.shown()[1].text.toStdString();
}
