// The drawn pictures of the window's tools: sharp at every size and pixel
// density they are asked for, greyed when their tool is disabled.
#include "editor/tool_icons.h"

#include "editor/tool_ids.h"
#include "editor_harness.h"
#include "platform/tool_band.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

namespace {

// Renders the tool icons into images and counts or compares their pixels, since a QIcon that is
// not null may still draw nothing. The table pairs a name for the failure messages with the
// function that makes the icon. The later tests start the window and look at the buttons of its
// toolbar, to see that the icons reach them.
struct Picture {
    const char* name;
    QIcon (*make)();
};

const Picture kPictures[] = {{"new", newIcon},      {"open", openIcon}, {"save", saveIcon},
                             {"undo", undoIcon},    {"redo", redoIcon}, {"import", importIcon},
                             {"toggle", toggleIcon}};

// Faint edge pixels count in full, as any alpha above zero is taken as painted.
int paintedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

} // namespace

TEST(ToolIcons, DrawAtEverySizeAndDensity) {
    for (const Picture& p : kPictures) {
        const QIcon icon = p.make();
        EXPECT_FALSE(icon.isNull()) << p.name;
        for (const qreal ratio : {1.0, 2.0}) {
            for (const int side : {16, 24, 32}) {
                const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
                const QImage image = pixmap.toImage();
                // The size is in device pixels: side 16 at ratio 2 must give a 32 by 32 image, not
                // a 16 by 16 one to be stretched.
                EXPECT_EQ(image.size(), QSize(side, side) * ratio) << p.name << " " << side;
                // A picture fills a fair share of its square, at any scale.
                const int painted = paintedPixels(image);
                // At 16 by 16 this asks for more than 32 of the 256 pixels. The check below wants
                // at least one left clear, so a solid square fails.
                EXPECT_GT(painted, image.width() * image.height() / 8) << p.name << " " << side;
                EXPECT_LT(painted, image.width() * image.height()) << p.name << " " << side;
            }
        }
        const QImage normal = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        EXPECT_NE(normal, disabled) << p.name;
    }
}

TEST(ToolIcons, TheSwitchesShowWhetherTheyAreOn) {
    const QIcon icon = toggleIcon();
    // On and Off are states of one QIcon, so a checkable button changes its picture without being
    // given another icon.
    const QImage off = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal, QIcon::Off).toImage();
    const QImage on = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal, QIcon::On).toImage();
    EXPECT_NE(off, on);
    EditorHarness h;
    frmMain& w = h.start();
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("abMain"));
    for (const QString& id : {ToolIds::kBorders, ToolIds::kAutoPreserve}) {
        // The cast gives null if the tool has no tool button on this bar, which the next line
        // catches.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(w.tools().tool(id)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << "the caption stays";
        EXPECT_FALSE(button->icon().isNull());
    }
}

TEST(ToolIcons, TheToolbarShowsThemOnItsButtons) {
    EditorHarness h;
    frmMain& w = h.start();
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("abMain"));
    ASSERT_NE(bar, nullptr);
    for (const QString& id : {ToolIds::kNew, ToolIds::kOpen, ToolIds::kSave,
                              QStringLiteral("miUndo"), QStringLiteral("miRedo")}) {
        QAction* action = nullptr;
        // Looks through the bar's own actions by object name, so an action that exists elsewhere
        // in the window but is not on the toolbar is not found.
        for (QAction* a : bar->actions())
            if (a->objectName() == id)
                action = a;
        ASSERT_NE(action, nullptr) << id.toStdString();
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        ASSERT_NE(button, nullptr) << id.toStdString();
        EXPECT_FALSE(button->icon().isNull()) << id.toStdString();
        // Drawn at the size the button really uses, which need not be one of those tested above.
        EXPECT_GT(paintedPixels(button->icon().pixmap(button->iconSize(), 1.0).toImage()), 0)
            << id.toStdString();
    }
}
