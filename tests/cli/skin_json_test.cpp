// The JSON text of dump, written as a stream, is exactly what QJsonDocument
// writes of the same object: read back and written by Qt, it comes out the
// same to the byte, for awkward texts too.
#include "cli/skin_json.h"
#include "document/glanceway.h"
#include "document/new_skin.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QTextStream>

namespace {

QString streamed(const CGlanceway& skin, int level = 0) {
    QString text;
    QTextStream out(&text);
    writeSkinJson(out, skin, level);
    out.flush();
    return text;
}

} // namespace

TEST(SkinJson, IsWhatQJsonDocumentWritesOfTheSameObject) {
    const QString awkward[] = {
        QStringLiteral("plain"),
        QString(),
        QStringLiteral("\"quoted\" \\ back\\slash / slash"),
        QStringLiteral("tab\there, line\nbreak, cr\r, bell\a, \x01 and \x1f"),
        QStringLiteral("caf\u00e9 \u20ac \u00ff \u0178 \u2122"),
        QStringLiteral("pair \U0001F600 kept"),
        QString(QChar(0xD800)) + QStringLiteral(" a lone high, a lone low ") + QChar(0xDC00),
        QString(QChar(0xDBFF)),
        QStringLiteral("\u007f \u0080 \u009f"),
    };
    for (const QString& text : awkward) {
        SCOPED_TRACE(text.toStdString());
        CGlanceway skin;
        ApplyNewSkinValues(skin);
        skin.SetSkinName(text);
        skin.TextDate().FontName = text;
        skin.TextToolbar().Align = text;
        skin.SetImagesToolbar(text);
        skin.SetImagesPOOMWidth(-32768);
        skin.SetDividedToolbar(true);
        skin.RectMain() = CRect(-5, 2147483647, -2147483647, 0);
        skin.ColorExMail().HasBeenDefined = true;
        (void)skin.AddBackground(text);
        (void)skin.AddBackground(QStringLiteral("second.bmp"));
        for (int level : {0, 1, 3}) {
            const QString ours = streamed(skin, level);
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(ours.toUtf8(), &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError) << ours.toStdString();
            QString theirs = QString::fromUtf8(doc.toJson(QJsonDocument::Indented));
            theirs.chop(1); // the final line break, which the stream leaves to its caller
            const QString indent(4 * level, QLatin1Char(' '));
            theirs.replace(QLatin1String("\n"), QLatin1String("\n") + indent);
            EXPECT_EQ(ours, theirs);
        }
    }
    // A skin without shared backgrounds has an empty list.
    CGlanceway empty;
    EXPECT_TRUE(streamed(empty).contains(QLatin1String("\"Backgrounds\": [\n    ],\n")));
}
