#pragma once

#include <QString>
#include <QStringList>

// What is wrong with a user guide as the help window shows it: the file read
// into a QTextBrowser the way the help launcher reads it.
struct GuideProblems {
    bool loaded = false;           // the file was there and held a page
    QStringList missingPictures;   // <img src> that does not load as a picture
    QStringList wrongSizePictures; // a picture not of the size the page gives it
    QStringList brokenLinks;       // "#name" links with no anchor of that name
};

GuideProblems inspectGuide(const QString& helpFile);

// The guide's text as the reader sees it.
QString guideText(const QString& helpFile);
