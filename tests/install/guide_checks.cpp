/*
 * Loads a help page into a QTextBrowser that is never shown and reports what a reader would miss.
 * One walk over the text fragments checks the pictures at once and gathers anchors and link
 * targets. The links are judged only after the walk, because a link may stand before its anchor. A
 * path that is no file returns early with loaded still false.
 */
#include "guide_checks.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

void load(QTextBrowser& browser, const QString& helpFile) {
    const QFileInfo info(helpFile);
    browser.setSearchPaths({info.absolutePath()});
    // The type is given outright, so that Qt need not guess it from the file's ending.
    browser.setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
}

// A resource may come as a finished image or as the file's bytes. Bytes that do not decode give a
// null image, which the caller counts as missing.
QImage pictureOf(const QVariant& resource) {
    if (resource.metaType().id() == QMetaType::QImage)
        return resource.value<QImage>();
    return QImage::fromData(resource.toByteArray());
}

} // namespace

GuideProblems inspectGuide(const QString& helpFile) {
    GuideProblems problems;
    if (!QFileInfo(helpFile).isFile())
        return problems;
    QTextBrowser browser;
    load(browser, helpFile);
    const QTextDocument* doc = browser.document();
    problems.loaded = !doc->isEmpty();

    QSet<QString> anchors;
    QStringList links;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const QString& name : format.anchorNames())
                anchors.insert(name);
            if (format.isAnchor() && format.anchorHref().startsWith(QLatin1Char('#')))
                links.append(format.anchorHref().mid(1));
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture =
                pictureOf(browser.loadResource(QTextDocument::ImageResource, QUrl(image.name())));
            // A width or height of 0 means the page gives none, so that side is not compared.
            if (picture.isNull()) {
                problems.missingPictures.append(image.name());
            } else if ((image.width() > 0 && picture.width() != qRound(image.width())) ||
                       (image.height() > 0 && picture.height() != qRound(image.height()))) {
                problems.wrongSizePictures.append(image.name());
            }
        }
    }
    for (const QString& link : links)
        if (!anchors.contains(link))
            problems.brokenLinks.append(link);
    return problems;
}

QString guideText(const QString& helpFile) {
    QTextBrowser browser;
    load(browser, helpFile);
    return browser.toPlainText();
}
