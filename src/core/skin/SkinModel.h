#pragma once

#include "platform/Canvas.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/MenuBackgroundMode.h"
#include "skin/WindowRect.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// The one skin being edited: the component canvases with their source pictures and
// placement offsets, the skin.ini settings as texts, the window rectangles, the sounds,
// where it came from, the address state, the write options and the load report.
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

    // Found 00C000 (green), default used FF8000 (orange), not dealt with black.
    static QRgb reportRgb(ReportState state);
    // Grey C0C0C0, cyan 00FFFF, light green 80FF80.
    static QRgb urlButtonRgb(UrlButtonColour colour);

    explicit SkinModel(QObject *parent = nullptr);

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

    // Everything the model keeps of one component, for putting it back as it was (undo).
    // The pictures are shared, not copied, until one side changes.
    struct ComponentState {
        Canvas canvas;
        QImage source;
        QPoint offset;
        bool zonesActive = false;
        int step = kMoveStepStart;
    };
    ComponentState componentState(int index) const;
    // Puts the component back whole and announces what changed.
    void restoreComponentState(int index, const ComponentState &state);

    // Whether the menus are drawn on the ClientBG colour or on submenu.bmp. The plain colour
    // keeps the menu background's source and offset, so that choosing the picture again
    // shows them; only the picture mode is saved as submenu.bmp.
    MenuBackgroundMode menuBackgroundMode() const { return m_menuBackgroundMode; }
    void setMenuBackgroundMode(MenuBackgroundMode mode);

    // Width of the prgbara and prgbard canvases: skin::kProgressLargeWidth or
    // skin::kProgressSmallWidth; any other width is refused.
    int progressBarWidth() const { return m_progressWidth; }
    bool setProgressBarWidth(int width);

    // --- Placement state of the component pages ---------------------------------------------
    DualScreenMode dualScreenMode() const { return m_dualScreenMode; }
    // The state only: editors::chooseDualScreenMode also redraws the two pictures.
    void setDualScreenMode(DualScreenMode mode);
    MenuBarSwap menuBarSwap() const { return m_menuBarSwap; }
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
    static bool isSettingName(const QString &name);
    QString setting(const QString &name) const;
    // False (and nothing changes) for a name that is no setting.
    bool setSetting(const QString &name, const QString &value);

    // Indexed as skin::kWindowRectSections.
    static int windowRectCount() { return int(skin::kWindowRectSections.size()); }
    WindowRect windowRect(int index) const;
    void setWindowRect(int index, const WindowRect &rect);

    // --- Document state ----------------------------------------------------------------
    QString sourceFolder() const { return m_sourceFolder; }
    void setSourceFolder(const QString &folder);
    QString iniPath() const { return m_iniPath; }
    void setIniPath(const QString &path);
    QString startupSound() const { return m_startupSound; }
    void setStartupSound(const QString &path);
    QString shutdownSound() const { return m_shutdownSound; }
    void setShutdownSound(const QString &path);
    QString versionMark() const { return m_versionMark; }
    void setVersionMark(const QString &mark);
    QString detectedUrl() const { return m_detectedUrl; }
    void setDetectedUrl(const QString &address);
    QString urlToWrite() const { return m_urlToWrite; }
    void setUrlToWrite(const QString &address);
    bool checkUrl() const { return m_checkUrl; }
    void setCheckUrl(bool checked);
    UrlButtonColour urlButtonColour() const { return m_urlButtonColour; }
    bool urlButtonEnabled() const { return m_urlButtonEnabled; }
    void setUrlButton(UrlButtonColour colour, bool enabled);

    SaveLayout saveLayout() const { return m_saveLayout; }
    // Choosing the older layout unticks the comment option, which only the newer one offers.
    void setSaveLayout(SaveLayout layout);
    bool commentIni() const { return m_commentIni; }
    void setCommentIni(bool comment);

    // --- Load report ----------------------------------------------------------------------
    // One per component (its `indicator`), then skin::kOtherIndicators.
    static const QStringList &indicatorNames();
    ReportState indicator(const QString &name) const;
    // False for a name that is no indicator.
    bool setIndicator(const QString &name, ReportState state);
    // The indicator of component `index`, without looking its name up: a load sets each twice.
    void setComponentIndicator(int index, ReportState state);

    // The skin files the last load could not use (a picture that cannot be decoded, a
    // skin.ini that cannot be read), each replaced by its default. A save asks before it
    // writes those defaults over them.
    struct LoadProblem {
        QString file;   // as the skin names it: "titlea.bmp", "ico/nds.bmp", "skin.ini"
        QString reason; // "cannot be read as a picture", ...
        friend bool operator==(const LoadProblem &, const LoadProblem &) = default;
    };
    const QList<LoadProblem> &loadProblems() const { return m_loadProblems; }
    void setLoadProblems(const QList<LoadProblem> &problems);

signals:
    void componentChanged(int index);
    void progressBarWidthChanged(int width);
    void menuBackgroundModeChanged(MenuBackgroundMode mode);
    void settingChanged(const QString &name);
    void windowRectChanged(int index);
    void sourceFolderChanged(const QString &folder);
    void iniPathChanged(const QString &path);
    void startupSoundChanged(const QString &path);
    void shutdownSoundChanged(const QString &path);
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

    struct Component {
        Canvas canvas;
        QImage source;
        QPoint offset;
        bool zonesActive = false;
        int step = kMoveStepStart;
    };

    std::vector<Component> m_components;
    int m_progressWidth = skin::kProgressLargeWidth;
    MenuBackgroundMode m_menuBackgroundMode = MenuBackgroundMode::PlainColour;
    DualScreenMode m_dualScreenMode = DualScreenMode::A;
    MenuBarSwap m_menuBarSwap;
    std::vector<QString> m_settings; // in settingNames() order
    std::array<WindowRect, skin::kWindowRectSections.size()> m_windowRects;

    QString m_sourceFolder;
    QString m_iniPath;
    QString m_startupSound;
    QString m_shutdownSound;
    QString m_versionMark;
    QString m_detectedUrl;
    QString m_urlToWrite;
    bool m_checkUrl = false;
    UrlButtonColour m_urlButtonColour = UrlButtonColour::Grey;
    bool m_urlButtonEnabled = false;
    SaveLayout m_saveLayout = SaveLayout::Sp4;
    bool m_commentIni = false;

    void setIndicatorAt(qsizetype at, ReportState state);
    std::vector<ReportState> m_indicators; // in indicatorNames() order
    QList<LoadProblem> m_loadProblems;
};
