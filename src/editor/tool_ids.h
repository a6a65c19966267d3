#pragma once

#include <QString>

// The ids of the window's tools; a click on any of them reaches the window
// as its id.
namespace ToolIds {

inline const QString kFileMenu = QStringLiteral("miFile");
inline const QString kEditMenu = QStringLiteral("miEdit");
inline const QString kHelpMenu = QStringLiteral("miHelp");

inline const QString kNew = QStringLiteral("miNew");
inline const QString kOpen = QStringLiteral("miOpen");
inline const QString kSave = QStringLiteral("miSave");
inline const QString kSaveAs = QStringLiteral("miSaveAs");
inline const QString kCreateZipFile = QStringLiteral("miCreateZipFile");
inline const QString kCheckSkin = QStringLiteral("miCheckSkin");
inline const QString kCompareWithSaved = QStringLiteral("miCompareWithSaved");
inline const QString kCompareWith = QStringLiteral("miCompareWith");
inline const QString kProgramOptions = QStringLiteral("miProgramOptions");
inline const QString kMRUSep = QStringLiteral("miMRUSep");
// miMRU1 to miMRU4.
inline QString recent(int i) {
    return QStringLiteral("miMRU%1").arg(i);
}
inline const QString kExit = QStringLiteral("miExit");

inline const QString kContents = QStringLiteral("miContents");
inline const QString kVisitHueloomWebsite = QStringLiteral("miVisitHueloomWebsite");
inline const QString kVisitTallowickWebsite = QStringLiteral("miVisittheTallowickWebsite");
inline const QString kAbout = QStringLiteral("miAbout");

inline const QString kViewMenu = QStringLiteral("miView");
inline const QString kZoomIn = QStringLiteral("miZoomIn");
inline const QString kZoomOut = QStringLiteral("miZoomOut");
inline const QString kZoomReset = QStringLiteral("miZoomReset");
// The View menu's Sample Content submenu; its tools are named after what
// they choose ("miSampleBusy", "miDatesGerman", "miClock24").
inline const QString kSampleContentMenu = QStringLiteral("miSampleContent");
inline const QString kSource = QStringLiteral("miSource");

inline const QString kBorders = QStringLiteral("miBorders");
inline const QString kAutoPreserve = QStringLiteral("miAutoPreserve");

inline constexpr int kRecentCount = 4;

} // namespace ToolIds
