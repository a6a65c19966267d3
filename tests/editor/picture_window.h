#pragma once

#include "editor/image_name_box.h"
#include "editor_harness.h"
#include "picture_files.h"

#include <functional>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The editor window on a copy of the example skin, with a second folder to
// choose pictures from.
struct PictureWindow : ExampleWindow {
    testsupport::TempFolder elsewhere;

    ImageNameBox* box(const char* name) { return find<ImageNameBox>(name); }
    QString text(const char* name) { return box(name)->currentText(); }

    // The user types `text` into a box and moves on to another control.
    void type(const char* name, const QString& text) {
        ImageNameBox* b = box(name);
        b->setFocus();
        b->lineEdit()->selectAll();
        QTest::keyClicks(b, text);
        leave();
    }
    // The focus goes to the skin name box.
    void leave() { find<QLineEdit>("txtSkinName")->setFocus(); }
    // The user opens a box's drop-down and reads it.
    QStringList dropDown(const char* name) {
        ImageNameBox* b = box(name);
        b->showPopup();
        QStringList entries;
        for (int i = 0; i < b->count(); ++i)
            entries << b->itemText(i);
        b->hidePopup();
        return entries;
    }
    // The user opens a box's drop-down and clicks `entry`.
    void pick(const char* name, const QString& entry) {
        ImageNameBox* b = box(name);
        b->setFocus();
        b->showPopup();
        const int index = b->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << entry.toStdString();
        b->hidePopup();
        b->setCurrentIndex(index);
        emit b->activated(index);
    }
};
