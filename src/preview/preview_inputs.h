#pragma once

#include "document/views.h"
#include "preview/sample_choice.h"

#include <QDate>
#include <QLocale>
#include <QString>

class CGlanceway;

// Everything one redraw reads, so that it runs without a window.
struct PreviewInputs {
    const CGlanceway& skin;
    // The texts of the four strip name boxes: a file name, a path or
    // "[Default]".
    QString toolbarBox;
    QString secondBarBox;
    QString pageSelectBox;
    QString poomBox;
    // The skin's folder, ending with a separator.
    QString workingDirectory;
    View view = View::Agenda;
    bool showBorders = false;
    QDate today;
    // Weekday and month names.
    QLocale locale;
    // What the main area's lists hold, and the clock of their times.
    SampleChoice sample{};
};
