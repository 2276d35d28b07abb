#pragma once

#include "editors/ColourEditor.h"
#include "editors/EditReport.h"
#include "gui/EditorContext.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QLineEdit;
class SkinIniWindow;

// The advanced editor's controller: the 32 key boxes with their swatches and "+" buttons,
// the menu background line, the mixer, the picker, the window rectangles and the menu
// background editor, each bound to the document through the edit session. Boxes and
// document follow each other both ways; a box already showing the value is left alone, so
// the cursor stays where the user types.
class SkinIniEditor : public QObject
{
    Q_OBJECT
public:
    SkinIniEditor(const EditorContext &context, SkinIniWindow &window, QObject *parent = nullptr);

    // After a skin.ini has been read: the selector shows its prompt again, the boxes stay.
    void resetRectangleSelector();
    // The boxes' warnings written again in the interface texts now in use.
    void followLanguage();
    const editors::ColourMixer &mixer() const { return m_mixer; }
    bool picking() const { return m_picking; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindKeys();
    void bindMixer();
    void bindPicker();
    void bindRectangles();
    void bindMenuBackground();

    void showSetting(const QString &name);
    // A key box whose text the handheld's shell reads as another colour is framed in red,
    // its tooltip saying what the shell reads.
    // A colour key's box is also framed (orange) while it is one of a pair hard to read.
    void markShellReading(QLineEdit *box, const QString &text, bool colourKey);
    // The pairs of colour keys hard to read on the handheld, marked on their boxes.
    void showContrast();
    // The three sliders (and so the boxes and the swatch) set to `colour`.
    void setMixer(QRgb colour);
    void showSwatch(const QString &key, QRgb colour);
    void mixerSliderMoved(int channel, int value);
    void mixerBoxEdited(int channel, const QString &text);
    void mixerBoxDone(int channel);
    void togglePicking();
    void sample(QPointF position);
    // The section's rectangle in the four boxes.
    void showWindowRect(int index);
    void showMenuBackgroundState();

    EditorContext m_context;
    SkinIniWindow &m_window;
    editors::ColourMixer m_mixer;
    int m_typedChannel = -1; // the mixer box being typed in: its slider does not rewrite it
    bool m_picking = false;
    QHash<QString, QStringList> m_hardToRead; // key -> the lines of its pairs hard to read
    // The key box whose leaving is a step of its own.
    QLineEdit *m_icoSelectBox = nullptr;
};
