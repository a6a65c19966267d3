// Recovery copies of unsaved changes: the text they keep is the one Save
// writes, they come back as written, and a copy that is not whole is refused
// as a whole, however it was damaged.
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/recovery_copy.h"
#include "document/windows1252.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kExample = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");

// The example, read and edited as an author would.
CGlanceway editedExample() {
    CGlanceway skin;
    EXPECT_TRUE(skin.LoadFile(kExample).ok());
    skin.SetSkinName(u"Blåbær"_s);
    skin.RectMain().Left = 9;
    return skin;
}

RecoveryCopy copyOf(const CGlanceway& skin) {
    RecoveryCopy copy;
    copy.skinPath = u"/home/me/skins/blåbær/aurora.gwy"_s;
    copy.workingDirectory = u"/home/me/skins/blåbær/"_s;
    copy.lastChange = QDateTime(QDate(2026, 3, 14), QTime(9, 41, 7, 250), Qt::UTC);
    copy.skinVersion = skin.SourceVersion();
    EXPECT_TRUE(skin.TextToSave(copy.text).ok());
    return copy;
}

QString decodedFile(const QString& path) {
    return Windows1252::decode(testsupport::readBytes(path));
}

} // namespace

// The copy keeps what Save As would write: the author's comments and lines
// with the document's values, or a new skin's file; nothing is written.
TEST(RecoveryCopy, KeepsTheTextSaveAsWrites) {
    testsupport::TempFolder dir;
    const QByteArray exampleBefore = testsupport::readBytes(kExample);
    CGlanceway fresh;
    ApplyNewSkinValues(fresh);
    for (auto [name, skin] : {std::pair{"edited", editedExample()}, std::pair{"new", fresh}}) {
        SCOPED_TRACE(name);
        QString text;
        ASSERT_TRUE(skin.TextToSave(text).ok());
        const QString path = dir.file(QLatin1String(name) + u".gwy"_s);
        ASSERT_TRUE(skin.SaveFileAs(path).ok());
        EXPECT_EQ(text, decodedFile(path));
    }
    EXPECT_EQ(testsupport::readBytes(kExample), exampleBefore);
    QString text;
    ASSERT_TRUE(editedExample().TextToSave(text).ok());
    EXPECT_TRUE(text.contains(u"// <SkinName> is any name up to 32 characters MAX"_s));
}

TEST(RecoveryCopy, ComesBackAsWritten) {
    testsupport::TempFolder dir;
    const CGlanceway edited = editedExample();
    RecoveryCopy copy = copyOf(edited);
    // Stamps are 64-bit numbers, beyond what a JSON number holds.
    copy.skinVersion.stamp.inode = std::numeric_limits<std::uint64_t>::max() - 5;
    copy.skinVersion.stamp.modifiedNs = -1234567890123456789;
    ASSERT_TRUE(copy.skinVersion.stamp.valid);
    const QString path = dir.file(u"copy.recovery"_s);
    ASSERT_TRUE(copy.write(path).ok());

    RecoveryCopy read;
    const Outcome r = RecoveryCopy::read(path, read);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(read.skinPath, copy.skinPath);
    EXPECT_EQ(read.workingDirectory, copy.workingDirectory);
    EXPECT_EQ(read.lastChange, copy.lastChange);
    EXPECT_TRUE(read.skinVersion.stamp == copy.skinVersion.stamp);
    EXPECT_EQ(read.skinVersion.hash, copy.skinVersion.hash);
    EXPECT_EQ(read.text, copy.text);

    // The document it holds is the one edited, read as from its file, and
    // saves as it would have.
    CGlanceway recovered;
    ASSERT_TRUE(read.document(recovered).ok());
    CGlanceway expected = edited;
    expected.SetFilename(copy.skinPath);
    EXPECT_TRUE(recovered == expected);
    QString again;
    ASSERT_TRUE(recovered.TextToSave(again).ok());
    EXPECT_EQ(again, copy.text);

    // A skin never saved has neither a path nor a version.
    RecoveryCopy untitled = copy;
    untitled.skinPath.clear();
    untitled.skinVersion = {};
    ASSERT_TRUE(untitled.write(path).ok());
    ASSERT_TRUE(RecoveryCopy::read(path, read).ok());
    EXPECT_EQ(read.skinPath, u""_s);
    EXPECT_FALSE(read.skinVersion.exists());
}

// Cut short anywhere (a write that stopped, a disk that filled), changed in
// one character, or not a copy at all: refused, with the file named.
TEST(RecoveryCopy, ANoWholeCopyIsRefused) {
    const RecoveryCopy copy = copyOf(editedExample());
    const QByteArray whole = copy.toBytes();
    RecoveryCopy read;
    ASSERT_TRUE(RecoveryCopy::fromBytes(whole, read).ok());
    // The last byte is the final line end, which JSON does without.
    for (qsizetype cut = 0; cut < whole.size() - 1; ++cut)
        ASSERT_FALSE(RecoveryCopy::fromBytes(whole.left(cut), read).ok()) << cut;

    const auto edited = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = whole;
        EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
        return bytes.replace(from, to);
    };
    RecoveryCopy notASkin = copy;
    notASkin.text = u"[Areas]\r\nMain=1,2\r\n"_s;
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"one character of the skin's text", edited("Tallowick", "Tallowicj"),
         DocumentTexts::kRecoveryTextDamaged},
        {"another program's file", R"({"format": "Notes", "text": ""})",
         DocumentTexts::kRecoveryNotOurs},
        {"a later format", edited(R"("version": 1)", R"("version": 2)"),
         DocumentTexts::kRecoveryOtherFormat.arg(2)},
        {"a value missing", edited(R"("skin":)", R"("skim":)"),
         DocumentTexts::kRecoveryValueDamaged.arg(u"skin"_s)},
        {"a stamp that is no number", edited(R"("inode": ")", R"("inode": "x)"),
         DocumentTexts::kRecoveryValueDamaged.arg(u"skinStamp.inode"_s)},
        {"a time that is none", edited("2026-03-14T09:41:07.250Z", "yesterday"),
         DocumentTexts::kRecoveryValueDamaged.arg(u"lastChange"_s)},
        {"a skin text that cannot be read", notASkin.toBytes(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = RecoveryCopy::fromBytes(c.bytes, read);
        EXPECT_FALSE(r.ok());
        if (!c.reason.isEmpty())
            EXPECT_EQ(r.reason(), c.reason);
        else
            EXPECT_TRUE(r.reason().startsWith(DocumentTexts::kRecoveryTextUnreadable.arg(u""_s)))
                << r.reason();
    }

    testsupport::TempFolder dir;
    const QString path = dir.file(u"cut.recovery"_s);
    testsupport::writeBytes(path, whole.left(whole.size() / 2));
    const Outcome r = RecoveryCopy::read(path, read);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(
        r.reason().startsWith(DocumentTexts::kRecoveryCopyRefused.arg(path, u""_s).chopped(1)))
        << r.reason();
}

namespace {

int runChild(const QStringList& args) {
    QProcess child;
    child.start(QStringLiteral(HUELOOM_SAVE_CHILD), args);
    EXPECT_TRUE(child.waitForFinished(60000));
    return child.exitCode();
}

QString skinNameOf(const RecoveryCopy& copy) {
    CGlanceway skin;
    EXPECT_TRUE(copy.document(skin).ok());
    return skin.SkinName();
}

} // namespace

// A full disk and a kill in the middle of a write leave the last whole copy,
// never part of a new one.
TEST(RecoveryCopy, AFailedOrKilledWriteLeavesTheLastWholeCopy) {
    testsupport::TempFolder dir;
    const QString path = dir.file(u"editor.recovery"_s);
    CGlanceway small;
    ApplyNewSkinValues(small);
    small.SetSkinName(u"Small"_s);
    RecoveryCopy first = copyOf(small);
    ASSERT_TRUE(first.write(path).ok());

    // The large copy is about 150 KB; the limit lets 20 KB be written.
    EXPECT_EQ(runChild({u"recovery-limit"_s, u"20000"_s, path}), 1);
    RecoveryCopy read;
    ASSERT_TRUE(RecoveryCopy::read(path, read).ok());
    EXPECT_EQ(skinNameOf(read), u"Small"_s);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"editor.recovery"_s});

    for (int round = 0; round < 8; ++round) {
        QProcess child;
        child.start(QStringLiteral(HUELOOM_SAVE_CHILD), {u"recovery-loop"_s, path});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(150 + 37 * round);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        const Outcome r = RecoveryCopy::read(path, read);
        ASSERT_TRUE(r.ok()) << round << ": " << r.reason();
        const QString name = skinNameOf(read);
        EXPECT_TRUE(name == u"Small"_s || name == u"First"_s || name == u"Second"_s) << name;
    }
}
