#pragma once

#include "gui/EditorContext.h"

#include <QObject>

class MainWindow;
class QWidget;

// The controls that prepare what skin.ini says: the skin's title, author and date with the
// version mark and the button of the detected address (on the page of the display
// options), and the frame "Skin.ini" with the layout, the comment option, the address to
// write and the detected address (on the save page).
namespace skininfo {

void buildInfoControls(QWidget *page);
void buildSkinIniFrame(QWidget *page);

} // namespace skininfo

// Keeps those controls and the skin model in step both ways: a load shows in the boxes,
// an edit goes into the model at once. Each side writes the other only when the value
// differs, and the model announces only real changes, so nothing echoes back.
class SkinInfoControls : public QObject
{
    Q_OBJECT
public:
    SkinInfoControls(const EditorContext &context, MainWindow &window, QObject *parent = nullptr);

    // cmdLU: today's date as year/month/day, without leading zeros.
    void fillLastUpdate();
    // CmdSkinINIUrl and CmdMonURL: the address to write from the detected one, or from
    // the user's own address of the options.
    void useDetectedUrl();
    void useMyUrl();
    // CmdURL and the URL label: the detected address, opened only on Yes to the question.
    void openDetectedUrl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename T>
    T *find(const char *name) const;

    void bindInfoBoxes();
    void bindAddress();
    void bindLayout();
    void showUrlButton();
    void showLayout();

    EditorContext m_context;
    MainWindow &m_window;
};
