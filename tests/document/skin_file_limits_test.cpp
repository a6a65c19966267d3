// A skin file counts its shared backgrounds in 16 bits and is at most
// 64 MiB: the document never takes more, and a save never writes what reading
// it back would refuse.
#include "document/builtin_strips.h"
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/skin_file_limits.h"
#include "document/skin_reader.h"

#include "skin_text_builder.h"
#include "skin_with_backgrounds.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

constexpr qsizetype kMax = SkinFileLimits::kMaxBackgrounds;

// The count line says 1: the reader takes the list from the lines.
QString withBackgroundLines(qsizetype count) {
    QString text = crlf({"[Bitmaps]", "NbrBackgroundAll = 1"});
    for (qsizetype i = 0; i < count; ++i)
        text += QStringLiteral("BackgroundAll = b%1.bmp\r\n").arg(i);
    return text;
}

} // namespace

TEST(SkinFileLimits, TheReaderTakesAsManyBackgroundsAsTheCountCanTellAndNoMore) {
    CGlanceway full;
    ASSERT_TRUE(SkinReader::read(full, withBackgroundLines(kMax)).ok());
    EXPECT_EQ(full.Backgrounds().size(), kMax);
    EXPECT_EQ(full.NumBackgrounds(), kMax - 1);

    CGlanceway over;
    const Outcome r = SkinReader::read(over, withBackgroundLines(kMax + 1));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), DocumentTexts::kTooManyBackgroundsToRead.arg(kMax + 1).arg(kMax));
}

TEST(SkinFileLimits, AddingPastTheCountNeverLosesTheList) {
    testsupport::TempFolder dir;
    const QString path = savedSkinWithBackgrounds(dir.file("full.gwy"), kMax);
    CGlanceway skin;
    ASSERT_TRUE(skin.LoadFile(path).ok());
    // Before, the second of these wrapped the 16-bit count below zero, and
    // the save then dropped every BackgroundAll line of the file.
    EXPECT_FALSE(skin.AddBackground(QStringLiteral("one.bmp")).ok());
    EXPECT_FALSE(skin.AddBackground(QStringLiteral("two.bmp")).ok());
    ASSERT_TRUE(skin.SaveFile(path).ok());

    CGlanceway again;
    ASSERT_TRUE(again.LoadFile(path).ok());
    EXPECT_EQ(again.Backgrounds().size(), kMax);
    EXPECT_EQ(again.BackgroundItem(kMax - 1), QStringLiteral("b%1.bmp").arg(kMax - 1));
    EXPECT_EQ(again.BackgroundCountMarker(), kMax);
}

TEST(SkinFileLimits, WhatWouldNotReadBackIsNotWritten) {
    const struct {
        const char* name;
        void (*change)(CGlanceway&);
        const char* readerSays;
    } cases[] = {
        // A blank ends a caption's field, so the fields after it shift and
        // the font's size and weight go missing.
        {"font name with a blank",
         [](CGlanceway& s) {
             s.TextDate().Align = "Left";
             s.TextDate().FontName = "DejaVu Sans";
         },
         "Date needs a font"},
        {"alignment with a blank",
         [](CGlanceway& s) {
             s.TextToolbar().Align = "Top Left";
             s.TextToolbar().FontName = "Tahoma";
         },
         "Toolbar needs a font"},
    };
    testsupport::TempFolder dir;
    const QString path = savedSkinWithBackgrounds(dir.file("full.gwy"), kMax);
    const QByteArray before = testsupport::readBytes(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGlanceway skin;
        ASSERT_TRUE(skin.LoadFile(path).ok());
        skin.SetImagesToolbar(BuiltinStrips::kDefault);
        c.change(skin);
        const CGlanceway edited = skin;
        const Outcome saved = skin.SaveFile(path);
        EXPECT_FALSE(saved.ok());
        EXPECT_TRUE(saved.reason().startsWith(DocumentTexts::kWouldNotReadBack.arg(path, "")))
            << saved.reason().toStdString();
        EXPECT_TRUE(saved.reason().contains(QString::fromUtf8(c.readerSays)))
            << saved.reason().toStdString();
        EXPECT_EQ(testsupport::readBytes(path), before);
        // Not even the built-in strip's name changed.
        EXPECT_TRUE(skin == edited);
    }
}

TEST(SkinFileLimits, ASkinThatWouldGrowPastTheSizeLimitIsNotWritten) {
    testsupport::TempFolder dir;
    const QString path = dir.file("huge.gwy");
    // A hand-written skin just inside the limit, mostly one long comment; a
    // save adds the entries it lacks.
    QByteArray bytes = crlf({"[Bitmaps]", "NbrBackgroundAll = 0"}).toLatin1() + "// ";
    bytes.append(SkinFileLimits::kMaxBytes - bytes.size() - 100, 'x');
    bytes.append("\r\n");
    testsupport::writeBytes(path, bytes);
    const qint64 size = bytes.size();
    bytes.clear();

    CGlanceway skin;
    ASSERT_TRUE(skin.LoadFile(path).ok());
    const Outcome saved = skin.SaveFile(path);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(
        saved.reason().startsWith(path + " was not saved: it would be ") &&
        saved.reason().endsWith(QStringLiteral("at most %1 bytes.").arg(SkinFileLimits::kMaxBytes)))
        << saved.reason().toStdString();
    EXPECT_EQ(QFileInfo(path).size(), size);
}
