#pragma once

#include "gui/EditorContext.h"

#include <QObject>

class ClickableLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The skin's title, author and date with the version mark and the button of the detected
// address, on the page of the display options.
struct SkinInfoView {
    QLineEdit *title = nullptr;
    QLineEdit *author = nullptr;
    QLineEdit *lastUpdate = nullptr;
    QPushButton *lastUpdateButton = nullptr; // cmdLU
    QLabel *versionMark = nullptr;
    QPushButton *urlButton = nullptr; // CmdURL
};

// The frame "Skin.ini" with the layout, the comment option, the address to write and the
// detected address under it, on the save page.
struct SkinIniFrameView {
    QRadioButton *sp4Layout = nullptr;
    QRadioButton *sp3Layout = nullptr;
    QCheckBox *comment = nullptr;
    QCheckBox *addUrl = nullptr;
    QPushButton *detectedUrlButton = nullptr; // CmdSkinINIUrl
    QPushButton *myUrlButton = nullptr;       // CmdMonURL
    QLineEdit *urlToWrite = nullptr;          // URLINI
    QPushButton *exportButton = nullptr;      // cmdSaveInIAS
    ClickableLabel *detectedUrl = nullptr;    // URL
};

// The controls that prepare what skin.ini says.
namespace skininfo {

SkinInfoView buildInfoControls(QWidget *page);
SkinIniFrameView buildSkinIniFrame(QWidget *page);

} // namespace skininfo

// Keeps those controls and the skin model in step both ways: a load shows in the boxes,
// an edit goes into the model at once. Each side writes the other only when the value
// differs, and the model announces only real changes, so nothing echoes back.
class SkinInfoControls : public QObject
{
    Q_OBJECT
public:
    SkinInfoControls(const EditorContext &context, const SkinInfoView &info, const SkinIniFrameView &skinIni,
                     QObject *parent = nullptr);

    // cmdLU: today's date as year/month/day, without leading zeros.
    void fillLastUpdate();
    // CmdSkinINIUrl and CmdMonURL: the address to write from the detected one, or from
    // the user's own address of the options.
    void useDetectedUrl();
    void useMyUrl();
    // CmdURL and the URL label: the detected address, opened only on Yes to the question.
    void openDetectedUrl();
    // The boxes' warnings written again in the interface texts now in use.
    void followLanguage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindInfoBoxes();
    void bindAddress();
    void bindLayout();
    void showUrlButton();
    void markShellValue(QLineEdit *box);
    void showLayout();

    EditorContext m_context;
    SkinInfoView m_info;
    SkinIniFrameView m_skinIni;
};
