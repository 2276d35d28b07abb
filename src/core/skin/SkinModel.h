#pragma once

#include "platform/Canvas.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/MenuBackgroundMode.h"
#include "skin/WindowRect.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// The one skin being edited, held as three values: the skin (what a save writes), the load
// report (where it came from and what its load found) and the editing state (how the
// editor's pads, sliders and modes stand). Each value compares with ==, so an undo step is
// the difference of two snapshots of whole values.
//
// Every setter emits its change signal only when the value really changes; setting an
// equal value emits nothing. Folder paths end with "/".
class SkinModel : public QObject
{
    Q_OBJECT

public:
    // Colour of a load-report indicator.
    enum class ReportState { NotDealt, Found, DefaultUsed };
    Q_ENUM(ReportState)
    // Back colour of the button that opens the detected address.
    enum class UrlButtonColour { Grey, Cyan, LightGreen };
    Q_ENUM(UrlButtonColour)
    enum class SaveLayout { Sp4, Sp3 };
    Q_ENUM(SaveLayout)
    // How the file window's picture spreads onto the desktop: A not at all; B and C with
    // kDualScreenShiftB or kDualScreenShiftC rows between the two screens' first rows.
    enum class DualScreenMode { A, B, C };
    Q_ENUM(DualScreenMode)
    static constexpr int kDualScreenShiftB = 170;
    static constexpr int kDualScreenShiftC = 255;
    // The tick box that saves each start-menu bar under the other's name; usable only while
    // the bar in use has a variant of its own.
    struct MenuBarSwap {
        bool enabled = false;
        bool ticked = false;
        friend bool operator==(const MenuBarSwap &, const MenuBarSwap &) = default;
    };
    static constexpr int kMoveStepMin = 1;
    static constexpr int kMoveStepMax = 100;
    static constexpr int kMoveStepStart = 50;

    // The skin files the last load could not use (a picture that cannot be decoded, a
    // skin.ini that cannot be read), each replaced by its default. A save asks before it
    // writes those defaults over them.
    struct LoadProblem {
        QString file;   // as the skin names it: "titlea.bmp", "ico/nds.bmp", "skin.ini"
        QString reason; // "cannot be read as a picture", ...
        friend bool operator==(const LoadProblem &, const LoadProblem &) = default;
    };

    // One component: its canvas as a save writes it, the picture as loaded or imported at its
    // own size, and where that picture is drawn into the canvas. Pictures are shared between
    // copies until one side changes.
    struct Component {
        Canvas canvas;
        QImage source;
        QPoint offset;
        friend bool operator==(const Component &a, const Component &b);
    };

    // What a save writes.
    struct Skin {
        std::vector<Component> components; // indexed as skin::kComponents
        std::vector<QString> settings;     // in settingNames() order
        std::array<WindowRect, skin::kWindowRectSections.size()> windowRects;
        QString startupSound;
        QString shutdownSound;
        int progressWidth = skin::kProgressLargeWidth;
        // Whether the menus are drawn on the ClientBG colour or on submenu.bmp.
        MenuBackgroundMode menuBackgroundMode = MenuBackgroundMode::PlainColour;
        // The address a save writes into skin.ini, and whether it writes one.
        QString urlToWrite;
        bool checkUrl = false;
        friend bool operator==(const Skin &, const Skin &) = default;
    };

    // Where the skin came from and what its load found.
    struct LoadReport {
        QString sourceFolder;
        QString iniPath;
        QString versionMark;
        QString detectedUrl;
        UrlButtonColour urlButtonColour = UrlButtonColour::Grey;
        bool urlButtonEnabled = false;
        std::vector<ReportState> indicators; // in indicatorNames() order
        QList<LoadProblem> loadProblems;
        friend bool operator==(const LoadReport &, const LoadReport &) = default;
    };

    // A component's move pad and step slider.
    struct Placement {
        bool zonesActive = false;
        int step = kMoveStepStart;
        friend bool operator==(const Placement &, const Placement &) = default;
    };

    // How the editor's controls stand over the skin.
    struct EditingState {
        std::vector<Placement> placements; // indexed as skin::kComponents
        DualScreenMode dualScreenMode = DualScreenMode::A;
        MenuBarSwap menuBarSwap;
        friend bool operator==(const EditingState &, const EditingState &) = default;
    };

    // The three together.
    struct Document {
        Skin skin;
        LoadReport report;
        EditingState editing;
        friend bool operator==(const Document &, const Document &) = default;
    };

    // Found 00C000 (green), default used FF8000 (orange), not dealt with black.
    static QRgb reportRgb(ReportState state);
    // Grey C0C0C0, cyan 00FFFF, light green 80FF80.
    static QRgb urlButtonRgb(UrlButtonColour colour);

    explicit SkinModel(QObject *parent = nullptr);

    const Skin &skin() const { return m_doc.skin; }
    const LoadReport &report() const { return m_doc.report; }
    const EditingState &editing() const { return m_doc.editing; }
    const Document &document() const { return m_doc; }
    // Puts the document back as it was (undo, redo) and announces every value that changed.
    void restore(Document document);

    // --- Components, indexed as skin::kComponents -----------------------------------------
    static int componentCount() { return int(skin::kComponents.size()); }
    const Canvas &canvas(int index) const;
    // The picture as loaded or imported, at its own size, and where it is drawn into the canvas.
    const QImage &sourcePicture(int index) const;
    QPoint placementOffset(int index) const;
    // Keeps `picture` as the source and draws it into the freshly cleared canvas at `offset`.
    void setComponentPicture(int index, const QImage &picture, QPoint offset = {});
    // Moves the source picture inside its canvas.
    void setPlacementOffset(int index, QPoint offset);
    // Empties the canvas (its background colour) and forgets the source.
    void clearComponent(int index);
    void setComponentBackground(int index, QRgb background);
    // For drawing straight into a canvas (compositing, menu background); announces the change.
    void editCanvas(int index, const std::function<void(Canvas &)> &edit);

    // The plain colour keeps the menu background's source and offset, so that choosing the
    // picture again shows them; only the picture mode is saved as submenu.bmp.
    MenuBackgroundMode menuBackgroundMode() const { return m_doc.skin.menuBackgroundMode; }
    void setMenuBackgroundMode(MenuBackgroundMode mode);

    // Width of the prgbara and prgbard canvases: skin::kProgressLargeWidth or
    // skin::kProgressSmallWidth; any other width is refused.
    int progressBarWidth() const { return m_doc.skin.progressWidth; }
    bool setProgressBarWidth(int width);

    // --- Placement state of the component pages ---------------------------------------------
    DualScreenMode dualScreenMode() const { return m_doc.editing.dualScreenMode; }
    // The state only: editors::chooseDualScreenMode also redraws the two pictures.
    void setDualScreenMode(DualScreenMode mode);
    MenuBarSwap menuBarSwap() const { return m_doc.editing.menuBarSwap; }
    // A ticked box that is not enabled is stored unticked.
    void setMenuBarSwap(MenuBarSwap swap);
    // Whether a component's move pad arrows and step work (an import turns them on; the
    // start and a pick from the collection leave them off).
    bool moveZonesActive(int index) const;
    void setMoveZonesActive(int index, bool active);
    // The component's step slider, kMoveStepMin to kMoveStepMax; false (nothing changes)
    // for a value outside.
    int moveStep(int index) const;
    bool setMoveStep(int index, int step);

    // --- Settings ---------------------------------------------------------------------
    // "Title", "Author", "LastUpdate", the 32 keys of skin::kSettingKeys and "menu_background".
    static const QStringList &settingNames();
    QString setting(const QString &name) const;
    // False (and nothing changes) for a name that is no setting.
    bool setSetting(const QString &name, const QString &value);

    // Indexed as skin::kWindowRectSections.
    static int windowRectCount() { return int(skin::kWindowRectSections.size()); }
    WindowRect windowRect(int index) const;
    void setWindowRect(int index, const WindowRect &rect);

    QString startupSound() const { return m_doc.skin.startupSound; }
    void setStartupSound(const QString &path);
    QString shutdownSound() const { return m_doc.skin.shutdownSound; }
    void setShutdownSound(const QString &path);
    QString urlToWrite() const { return m_doc.skin.urlToWrite; }
    void setUrlToWrite(const QString &address);
    bool checkUrl() const { return m_doc.skin.checkUrl; }
    void setCheckUrl(bool checked);

    // --- Load report ----------------------------------------------------------------------
    QString sourceFolder() const { return m_doc.report.sourceFolder; }
    void setSourceFolder(const QString &folder);
    QString iniPath() const { return m_doc.report.iniPath; }
    void setIniPath(const QString &path);
    QString versionMark() const { return m_doc.report.versionMark; }
    void setVersionMark(const QString &mark);
    QString detectedUrl() const { return m_doc.report.detectedUrl; }
    void setDetectedUrl(const QString &address);
    UrlButtonColour urlButtonColour() const { return m_doc.report.urlButtonColour; }
    bool urlButtonEnabled() const { return m_doc.report.urlButtonEnabled; }
    void setUrlButton(UrlButtonColour colour, bool enabled);

    // One per component (its `indicator`), then skin::kOtherIndicators.
    static const QStringList &indicatorNames();
    ReportState indicator(const QString &name) const;
    // False for a name that is no indicator.
    bool setIndicator(const QString &name, ReportState state);
    // The indicator of component `index`, without looking its name up: a load sets each twice.
    void setComponentIndicator(int index, ReportState state);

    const QList<LoadProblem> &loadProblems() const { return m_doc.report.loadProblems; }
    void setLoadProblems(const QList<LoadProblem> &problems);

    // --- How the next save writes skin.ini (a choice of the save page, not of the skin) ----
    SaveLayout saveLayout() const { return m_saveLayout; }
    // Choosing the older layout unticks the comment option, which only the newer one offers.
    void setSaveLayout(SaveLayout layout);
    bool commentIni() const { return m_commentIni; }
    void setCommentIni(bool comment);

signals:
    void componentChanged(int index);
    void progressBarWidthChanged(int width);
    void menuBackgroundModeChanged(MenuBackgroundMode mode);
    void settingChanged(const QString &name);
    void windowRectChanged(int index);
    void sourceFolderChanged(const QString &folder);
    void versionMarkChanged(const QString &mark);
    void detectedUrlChanged(const QString &address);
    void urlToWriteChanged(const QString &address);
    void checkUrlChanged(bool checked);
    void urlButtonChanged();
    void saveOptionsChanged();
    void indicatorChanged(const QString &name, SkinModel::ReportState state);
    void dualScreenModeChanged(SkinModel::DualScreenMode mode);
    void menuBarSwapChanged();
    void moveZonesChanged(int index);
    void moveStepChanged(int index, int step);
    void loadProblemsChanged();

private:
    bool validComponent(int index) const { return index >= 0 && index < componentCount(); }
    Component &component(int index) { return m_doc.skin.components[std::size_t(index)]; }
    Placement &placement(int index) { return m_doc.editing.placements[std::size_t(index)]; }
    void setIndicatorAt(qsizetype at, ReportState state);
    // The change signals of everything that differs between `before` and the document.
    void announceChanges(const Document &before);

    Document m_doc;
    SaveLayout m_saveLayout = SaveLayout::Sp4;
    bool m_commentIni = false;
};
