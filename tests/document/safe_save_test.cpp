#include "document/glanceway.h"
#include "document/new_skin.h"

#include "support/qt_printers.h"
#include "support/test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QThread>

namespace {

QString childProgram() {
    return QStringLiteral(HUELOOM_SAVE_CHILD);
}

void writeSmallSkin(const QString& path) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    skin.SetSkinName(QStringLiteral("Small"));
    ASSERT_TRUE(skin.SaveFile(path).ok());
}

int runChild(const QStringList& args, QString* err = nullptr) {
    QProcess child;
    child.start(childProgram(), args);
    EXPECT_TRUE(child.waitForFinished(60000));
    if (err)
        *err = QString::fromLocal8Bit(child.readAllStandardError());
    return child.exitCode();
}

} // namespace

TEST(SafeSave, AFullDiskLeavesTheOldFileWhole) {
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    writeSmallSkin(path);
    const QByteArray before = testsupport::readBytes(path);

    // The large skin is about 150 KB; the limit lets 20 KB be written.
    QString reason;
    EXPECT_EQ(runChild({"limit", "20000", path}, &reason), 1);
    EXPECT_FALSE(reason.trimmed().isEmpty());
    EXPECT_EQ(testsupport::readBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"skin.gwy"});

    // Under a limit it fits, the same save works.
    EXPECT_EQ(runChild({"limit", "10000000", path}), 0);
    CGlanceway read;
    ASSERT_TRUE(read.LoadFile(path).ok());
    EXPECT_EQ(read.Backgrounds().size(), 5000);
}

TEST(SafeSave, AFailedNewFileLeavesNothingBehind) {
    testsupport::TempFolder dir;
    const QString path = dir.file("new.gwy");
    EXPECT_EQ(runChild({"limit", "20000", path}), 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(SafeSave, AKillMidSaveLeavesOneWholeSkin) {
    testsupport::TempFolder dir;
    const QString path = dir.file("skin.gwy");
    writeSmallSkin(path);
    for (int round = 0; round < 8; ++round) {
        QProcess child;
        child.start(childProgram(), {"loop", path});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(150 + 37 * round);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        CGlanceway read;
        const Outcome r = read.LoadFile(path);
        ASSERT_TRUE(r.ok()) << round << ": " << r.reason().toStdString();
        EXPECT_TRUE(read.SkinName() == "Small" || read.SkinName() == "First" ||
                    read.SkinName() == "Second")
            << read.SkinName().toStdString();
        if (read.SkinName() != "Small") {
            EXPECT_EQ(read.Backgrounds().size(), 5000) << round;
        }
    }
}
