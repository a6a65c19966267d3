#pragma once

#include "editor/editor_context.h"
#include "editor/editor_services.h"
#include "editor/editor_state.h"
#include "editor/file_commands.h"
#include "editor/main_tools.h"
#include "editor/preview_controller.h"
#include "editor/recent_files.h"
#include "platform/dialog_wrapper.h"

#include <array>
#include <memory>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

class AreaEditing;
class CheckDock;
class CompareCommand;
class FittedScrollArea;
class SkinChecking;
class NudgeKeys;
class OutsideChanges;
class RecoveryFolder;
class RecoveryKeeper;
class RecoveryOffer;
struct RecoveryCopy;
class SampleMenu;
class UndoHistory;
class AreasPanel;
class BitmapsPanel;
class LightTab;
class MainTextPanel;
class NoSkinPage;
class PreviewWidget;
class SourcePane;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class SkinPanel;
class TextPanel;
class ToolBand;
class ToolbarsPanel;
class ucRect;

// The editor's main window: the menus and toolbar, the live preview, the
// skin name and the five property panels.  It lays them out, routes every
// tool to its command and fills the controls from a skin; the commands, the
// preview and the panels do the work.
class frmMain : public QMainWindow, private FileCommandsHost, private MainToolHost {
    Q_OBJECT

public:
    // The panels under LightTab1, in the order of its tabs.
    enum Panel : int {
        kBitmapsPanel,
        kToolbarsPanel,
        kAreasPanel,
        kTextPanel,
        kMainTextPanel,
        kPanelCount
    };

    explicit frmMain(const EditorServices& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // Reads the options, the recent files and the window's place, and opens
    // the skin the command line names ("" for none).
    void startup(const QString& argument);

    EditorState& state() { return state_; }
    PreviewController& preview() { return preview_; }
    ToolBand& tools() { return *abMain; }
    FileCommands& fileCommands() override { return *files_; }
    RecentFileList& recentFiles() { return recent_; }
    UndoHistory& undoHistory() { return *undo_; }
    OutsideChanges& outsideChanges() { return *outside_; }
    // The keeper of recovery copies; none without a folder for them.
    RecoveryKeeper* recoveryKeeper() { return keeper_.get(); }
    SampleMenu& sampleMenu() { return *sampleMenu_; }

    // Lists every problem of the skin in the Skin Check report; true when
    // it has no errors.  The skin file when it holds the skin as it is, the
    // skin in the window otherwise.
    bool checkSkin() override;
    // Shows the control of a skin's member, on its panel and tab; for an
    // area, the box of `edge` (0 left to 3 bottom; -1 the first).
    void goToMember(const QString& member, int index, int edge = -1);
    // The Skin Check report, hidden until a check shows it.
    CheckDock& checkDock();
    // File, Compare with Saved and Compare with.
    void compareWithSaved() override;
    void compareWithOther() override;
    // Shows the control of a member without moving the focus; the control,
    // or nullptr.
    QWidget* showMember(const QString& member, int index);
    // The skin's text beside the preview, made when first shown.
    SourcePane& sourcePane();
    bool sourceShown() const;

    // Runs the command of a tool, as a click on it does.
    void toolClicked(const QString& id);

    // The rectangle editor of that name on any panel; the panels holding
    // editors are built if they have not been shown yet.
    ucRect* rectEditor(const QString& name);

    // Builds every panel not built yet.  The window starts with the Bitmaps
    // panel only; each other one is built, and filled from the skin, when it
    // is first shown or its controls are first needed.
    void buildPanels();
    bool panelBuilt(int index) const;

    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // FileCommandsHost
    bool commitEdit() override;
    void LoadSkinIntoControls(bool sameSkin) override;
    void skinSaved() override;
    // Shows the document again in every control, as after an undo.
    void refillControls();
    // Shows the document in every panel built so far; a panel built later
    // fills itself.  The loading flag is set.
    void loadBuiltPanels();
    void showSkin() override;
    void clearPreviewPicture() override;
    void RefreshMRUMenu() override;
    void showWorkingDirectory() override;
    QWidget* dialogOwner() override { return this; }
    // The status line's text, and the tooltip that tells more, if anything.
    void showStatus(const QString& text, const QString& more = QString());
    // The pictures the preview could not read: the first on the status line,
    // every one in its tooltip.
    void showUnreadablePictures(const QStringList& notices);

    void buildWindow();
    QWidget* buildSkinForm();
    // The panel under tab `index` of LightTab1, built on first use.
    SkinPanel& panel(int index);
    // Ties a panel just built to the window: its area editors to the area
    // highlighting, the arrow keys and Auto Preserve.
    void connectPanel(int index);
    // The rectangle editor of that name if its panel has been built.
    ucRect* builtRectEditor(const QString& name) const;
    void connectPreview();
    void connectAreaEditing();
    void connectDrops();
    // Files dropped on the window, outside any control that takes them.
    void filesDropped(const QStringList& paths);
    // MainToolHost
    void createZipFile() override;
    void showProgramOptions() override;
    void closeWindow() override { close(); }
    void toggleBorders() override;
    void toggleAutoPreserve() override;
    void showHelpContents() override;
    void openWebPage(const QUrl& page) override;
    void showAbout() override;
    int zoom() const override { return zoom_; }
    // The preview at `zoom` times the device's size, 1 to 4, remembered.
    void setZoom(int zoom) override;
    // Shows or hides the Source pane, remembered for the next start.
    void toggleSource() override;
    void showSource(bool shown);

    void updateTitle();
    // Recovery copies of unsaved work (frm_main_recovery.cpp): kept while
    // the skin has unsaved changes, and offered back at start and when a
    // skin that has one is opened ("" at start).
    void setUpRecovery();
    void offerRecoverySoon(const QString& skinPath);
    bool recoverCopy(const RecoveryCopy& copy);
    void setSkinTools(bool enabled);
    void panelChosen(int index);
    void applyAutoPreserve(bool on);
    // The window takes the size its contents ask for, within the room the
    // screen gives it: grown only, or (after a zoom) also given back.
    void fitToContents(bool giveBack = false);
    // The part of the screen the window may take.
    QRect availableArea() const;
    // Checks the saved skin before it is packed; false stops the packing.
    bool packingGoesOn();
    CompareCommand& compare();

    // The window's regions keep the names the system gives them (abMain,
    // picForm, txtSkinName, ...); every other member ends in "_".
    EditorServices services_;
    EditorState state_;
    CDialogWrapper dialogs_;
    PreviewController preview_;
    EditorContext context_;
    RecentFileList recent_;
    std::unique_ptr<FileCommands> files_;

    ToolBand* abMain = nullptr;
    QStackedWidget* central_ = nullptr;
    NoSkinPage* noSkin_ = nullptr;
    QWidget* picForm = nullptr;
    FittedScrollArea* scrPreview = nullptr;
    PreviewWidget* picSkin = nullptr;
    QLineEdit* txtSkinName = nullptr;
    LightTab* LightTab1 = nullptr;
    QStackedWidget* picSection = nullptr;
    BitmapsPanel* bitmaps_ = nullptr;
    ToolbarsPanel* toolbars_ = nullptr;
    AreasPanel* areas_ = nullptr;
    TextPanel* text_ = nullptr;
    MainTextPanel* mainText_ = nullptr;
    // The pages of picSection, each holding its panel once built.
    std::array<QWidget*, 5> pages_{};
    std::array<SkinPanel*, 5> panels_{};
    // The rectangle editors found so far, by name.
    mutable QHash<QString, QPointer<ucRect>> rectEditors_;
    // A skin has been loaded into the controls: a panel built later is
    // filled from it.
    bool controlsLoaded_ = false;
    QLabel* lblStatus = nullptr;
    QCheckBox* chkShowBorders = nullptr;
    AreaEditing* areaEditing_ = nullptr;
    UndoHistory* undo_ = nullptr;
    NudgeKeys* nudge_ = nullptr;
    OutsideChanges* outside_ = nullptr;
    SkinChecking* checking_ = nullptr;
    SampleMenu* sampleMenu_ = nullptr;
    std::unique_ptr<CompareCommand> compare_;
    SourcePane* source_ = nullptr;
    bool positionStored_ = false;
    int zoom_ = 1;
    std::unique_ptr<RecoveryFolder> recoveryFolder_;
    std::unique_ptr<RecoveryKeeper> keeper_;
    std::unique_ptr<RecoveryOffer> offer_;
    // The skin shown is a recovered one, not saved yet.
    bool recovered_ = false;
    bool startOffered_ = false;
    // The window's size with the preview at the device's own size: a zoom
    // adds the preview's growth to it, and going back gives that back.
    QSize sizeAtOne_;
    // The Source pane's width once the window has grown to show it.
    int sourceWidthToKeep_ = 0;
};
