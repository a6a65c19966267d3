// Choosing a view's background picture and showing shared backgrounds.
#include "preview/view_switch.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// A folder of solid-colour backgrounds, each named after its colour.
struct Backgrounds {
    // The relative names in sources.shared and sources.ownBoxes are looked up here, because the
    // constructor makes this path the working directory.
    testsupport::TempFolder folder;
    BackgroundSources sources;

    Backgrounds() {
        sources.workingDirectory = folder.path();
        // An initializer list needs one element type. std::pair deduces const char* for each name,
        // so names of different lengths still fit together.
        for (const auto& [name, colour] :
             {std::pair{"red.bmp", Qt::red}, std::pair{"green.bmp", Qt::green},
              std::pair{"blue.bmp", Qt::blue}, std::pair{"own.bmp", Qt::yellow}}) {
            QImage picture(240, 269, QImage::Format_RGB32);
            picture.fill(colour);
            picture.save(folder.file(QString::fromLatin1(name)), "BMP");
        }
    }
};

// One pixel is enough because the backgrounds are solid. A null image gives an invalid QColor,
// which compares equal to the QColor() that the table uses for white.
QColor colourOf(const QImage& background) {
    return background.isNull() ? QColor() : QColor(background.pixel(0, 0));
}

} // namespace

TEST(ViewSwitch, ChoosesOwnPictureThenSharedEntryThenSelectionThenWhite) {
    struct Case {
        const char* name;
        View view;
        const char* ownBox;
        QStringList shared;
        // An index into shared; -1 means nothing is selected.
        int selectedBefore;
        QColor shown; // invalid: no picture
        int selectedAfter;
    };
    const QStringList two{QStringLiteral("red.bmp"), QStringLiteral("green.bmp")};
    const QStringList three{QStringLiteral("red.bmp"), QStringLiteral("green.bmp"),
                            QStringLiteral("blue.bmp")};
    // Each row gives the state before the switch and the picture and selection after it. For
    // example, Tasks is the third view: with two shared entries it has none of its own, so
    // selection 0 stays and red shows. With three entries the selection moves to 2 and blue shows.
    const Case cases[] = {
        {"own empty, list too short: the selection", View::Tasks, "", two, 0, Qt::red, 0},
        {"own empty, no list: white", View::Tasks, "", {}, -1, QColor(), -1},
        {"own missing: the view's entry is selected", View::Email, "nothing.bmp", three, 0,
         Qt::green, 1},
        {"own present: selection untouched", View::Launcher, "own.bmp", three, 2, Qt::yellow, 2},
        {"own found without regard to case", View::Agenda, "OWN.BMP", three, 1, Qt::yellow, 1},
        {"the third view takes the third entry", View::Tasks, "", three, 0, Qt::blue, 2},
        {"beyond the list, nothing selected: white", View::MyGlance, "", three, -1, QColor(), -1},
        {"beyond the list: the selection stays", View::MyGlance, "", three, 1, Qt::green, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since showView may change the selection.
        Backgrounds b;
        b.sources.ownBoxes[viewIndex(c.view)] = QString::fromLatin1(c.ownBox);
        b.sources.shared = c.shared;
        b.sources.selected = c.selectedBefore;
        // Starts as a black picture, so a case that expects white fails if the old picture is
        // merely left in place.
        QImage background(1, 1, QImage::Format_RGB32);
        background.fill(Qt::black); // a picture from before
        EXPECT_EQ(showView(b.sources, c.view, background), c.view);
        EXPECT_EQ(colourOf(background), c.shown);
        EXPECT_EQ(b.sources.selected, c.selectedAfter);
    }
}

TEST(ViewSwitch, OwnBoxWithAFullPathIsUsedAsItStands) {
    Backgrounds b;
    // Slot 0 belongs to View::Agenda, the view shown below.
    b.sources.ownBoxes[0] = b.folder.file(QStringLiteral("own.bmp"));
    QImage background;
    showView(b.sources, View::Agenda, background);
    EXPECT_EQ(colourOf(background), QColor(Qt::yellow));
}

TEST(ViewSwitch, SharedEntryWhoseFileIsMissingLeavesThePictureAsItWas) {
    Backgrounds b;
    b.sources.shared = {QStringLiteral("gone.bmp")};
    b.sources.selected = 0;
    QImage background(1, 1, QImage::Format_RGB32);
    background.fill(Qt::black);
    showSharedBackground(b.sources, background);
    EXPECT_EQ(colourOf(background), QColor(Qt::black));
    // Agenda's own box is empty and its shared entry is the missing file, so the full switch must
    // keep the old picture as well.
    showView(b.sources, View::Agenda, background);
    EXPECT_EQ(colourOf(background), QColor(Qt::black));
}

TEST(ViewSwitch, NothingSelectedShowsNothing) {
    Backgrounds b;
    b.sources.shared = {QStringLiteral("red.bmp")};
    QImage background(1, 1, QImage::Format_RGB32);
    background.fill(Qt::black);
    // No selection has been made yet, so the one shared entry must not be shown by default.
    // Selecting it below makes the same call show red.
    showSharedBackground(b.sources, background);
    EXPECT_EQ(colourOf(background), QColor(Qt::black));
    b.sources.selected = 0;
    showSharedBackground(b.sources, background);
    EXPECT_EQ(colourOf(background), QColor(Qt::red));
}

TEST(ViewSwitch, BackgroundThatIsNoPictureLeavesThePreviewWhite) {
    Backgrounds b;
    // The first three bytes are those of a JPEG, so the file looks like a picture until it is
    // decoded.
    testsupport::writeBytes(b.folder.file(QStringLiteral("bad.jpg")), "\xFF\xD8\xFF garbage");
    b.sources.ownBoxes[0] = QStringLiteral("bad.jpg");
    QImage background(1, 1, QImage::Format_RGB32);
    showView(b.sources, View::Agenda, background);
    // Unlike a missing file, an undecodable one clears the old picture, and a null image stands
    // for white.
    EXPECT_TRUE(background.isNull());
}
