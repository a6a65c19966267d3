// Files dragged from the file manager onto the window: pictures onto a
// slot's box, the shared list or the preview; a skin onto the window.
#include "editor_harness.h"

#include "editor/tool_ids.h"
#include "picture_files.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace Id = ToolIds;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drags `paths` onto `target` and drops them; true when the drop was taken.
bool drop(QWidget* target, const QStringList& paths) {
    // The events keep only a pointer to the mime data, so it has to live until both have been
    // delivered.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.append(QUrl::fromLocalFile(p));
    mime.setUrls(urls);
    // The centre of the target is used, so the point lies inside it whatever its size.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A real drag does not drop on a widget that refused it on entering, so no drop event is sent
    // then.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

struct DropWindow : ExampleWindow {
    // A folder beside the skin's own, so a dropped picture has to be copied to end up in the skin.
    // It is built from `h`, which the base class has made ready by then.
    QString elsewhere = h.folder.file(u"elsewhere/"_s);

    DropWindow() { QDir().mkpath(elsewhere); }
};

} // namespace

TEST(Drops, APictureOnASlotIsImportedUnderANameTheDeviceReads) {
    DropWindow d;
    const QString picture = writePicture(d.elsewhere + u"my sky.bmp"_s, QSize(240, 269));
    ASSERT_TRUE(drop(d.find<QComboBox>("cboAgendaBackground"), {picture}));
    // The space in "my sky.bmp" becomes an underscore, and the skin, the file on disk and the box
    // must all agree on the new name.
    EXPECT_EQ(d.w.state().skin().BackgroundAgenda(), u"my_sky.bmp"_s);
    EXPECT_TRUE(QFile::exists(d.folder + u"my_sky.bmp"_s)) << "copied into the skin's folder";
    EXPECT_EQ(d.find<QComboBox>("cboAgendaBackground")->currentText(), u"my_sky.bmp"_s);
    EXPECT_TRUE(d.w.state().DataChanged());
    EXPECT_FALSE(d.w.state().autoCopy()) << "copying is off again";
    EXPECT_TRUE(d.h.prompter.shown().isEmpty());
}

TEST(Drops, WhatASlotCannotTakeIsToldAndChangesNothing) {
    DropWindow d;
    const QString jpeg = d.elsewhere + u"strip.jpg"_s;
    QImage(10, 10, QImage::Format_RGB32).save(jpeg, "JPG");
    const QString a = writePicture(d.elsewhere + u"a.bmp"_s, QSize(4, 4));
    const QString b = writePicture(d.elsewhere + u"b.bmp"_s, QSize(4, 4));
    const struct {
        const char* box;
        QStringList paths;
        QString says;
    } cases[] = {
        {"cboImagesToolbar", {jpeg}, u".bmp"_s},
        {"cboAgendaBackground", {a, b}, u"one file at a time"_s},
        {"cboAgendaBackground", {d.elsewhere}, u"is a folder"_s},
    };
    const CGlanceway before = d.w.state().skin();
    for (const auto& c : cases) {
        // The prompter keeps what earlier cases showed, so it is emptied for the count of 1 to
        // hold in each.
        d.h.prompter.clear();
        // Whether the drop was accepted is left open here: what matters is that one message is
        // shown and the skin stays as it was.
        drop(d.find<QComboBox>(c.box), c.paths);
        ASSERT_EQ(d.h.prompter.shown().size(), 1) << c.box;
        EXPECT_TRUE(d.h.prompter.shown()[0].text.contains(c.says)) << d.h.prompter.shown()[0].text;
    }
    EXPECT_TRUE(d.w.state().skin() == before);
    EXPECT_FALSE(d.w.state().DataChanged());
}

TEST(Drops, APictureOnTheListIsAddedAndOnThePreviewIsTheViewsOwn) {
    DropWindow d;
    const QString picture = writePicture(d.elsewhere + u"dune.bmp"_s, QSize(240, 269));
    ASSERT_TRUE(drop(d.find<QListWidget>("lstBackgrounds"), {picture}));
    // A picture dropped on the list goes to the end of it and becomes the current row.
    EXPECT_EQ(d.w.state().skin().Backgrounds().last(), u"dune.bmp"_s);
    EXPECT_EQ(d.find<QListWidget>("lstBackgrounds")->currentItem()->text(), u"dune.bmp"_s);

    // The preview gives a picture to the view it is showing, so Tasks is brought up before the
    // drop and BackgroundTasks is the member to change.
    d.w.preview().ShowView(View::Tasks);
    const QString night = writePicture(d.elsewhere + u"night.bmp"_s, QSize(240, 269));
    ASSERT_TRUE(drop(d.find<QWidget>("picSkin"), {night}));
    EXPECT_EQ(d.w.state().skin().BackgroundTasks(), u"night.bmp"_s);
    EXPECT_TRUE(QFile::exists(d.folder + u"night.bmp"_s));
}

TEST(Drops, ASkinOnTheWindowOpensItAfterAsking) {
    DropWindow d;
    const QString other = d.h.copyExample(u"other"_s);
    // Moving an area leaves the skin unsaved, which is what makes opening another one ask.
    d.w.preview().areaDropped(Area::Main, QPoint(0, 30));
    // No means the changes are not saved; the other skin opens all the same and starts out
    // unchanged.
    d.h.prompter.queue(PromptAnswer::No);
    ASSERT_TRUE(drop(&d.w, {d.h.skinOf(other)}));
    EXPECT_EQ(d.h.prompter.shown().size(), 1);
    // copyExample() returns the folder with its closing slash, and the working directory has to
    // match that too.
    EXPECT_EQ(d.w.state().workingDirectory(), other);
    EXPECT_FALSE(d.w.state().DataChanged());
}
