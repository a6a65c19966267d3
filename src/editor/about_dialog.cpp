/*
 * Builds a fixed-size box of labels and one button, and opens the home page when its link label is
 * clicked. The constructor creates the widgets, arranges them in nested layouts and only then
 * takes the size from the layout's hint. The link is a plain QLabel, so the dialog filters that
 * label's events and passes a click on to the HelpLauncher, which it holds by reference and which
 * must outlive it.
 */
#include "editor/about_dialog.h"

#include "document/document_texts.h"
#include "editor/editor_texts.h"
#include "editor/program_icon.h"
#include "hueloom_version.h"
#include "platform/help_launcher.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace EditorTexts;

QString buildVersion() {
    return QString::fromLatin1(kHueloomVersion);
}

frmAbout::frmAbout(HelpLauncher& help, QWidget* parent) : QDialog(parent), help_(help) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kAboutTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(programIcon().pixmap(32, 32));
    Image1->setFixedSize(32, 32);

    Label1 = new QLabel(kAboutName, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    Label1->setFont(big);

    lblVersion = new QLabel(kAboutVersion.arg(buildVersion()), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblLegal = new QLabel(kAboutLegal, this);
    lblLegal->setObjectName(QStringLiteral("lblLegal"));
    lblLegal->setWordWrap(true);
    Label3 = new QLabel(kAboutVisit, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    Label4 = new QLabel(DocumentTexts::kHomePage, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont link = Label4->font();
    link.setUnderline(true);
    Label4->setFont(link);
    QPalette blue = Label4->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label4->setPalette(blue);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setFocusPolicy(Qt::NoFocus);
    // QLabel has no clicked signal; without this filter eventFilter() would never see the mouse
    // release on the link.
    Label4->installEventFilter(this);

    cmdOK = new QPushButton(kOk, this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->addWidget(Label1);
    names->addWidget(lblVersion);
    top->addLayout(names, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblLegal);
    layout->addSpacing(6);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);

    // Width and height are compared separately: a hint of 300 by 200 gives a dialog of 300 by 224.
    setFixedSize(sizeHint().expandedTo(QSize(276, 224)));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent.
    // Other buttons and events go on to QDialog.
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        help_.openWebPage(QUrl(DocumentTexts::kHomePage));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
