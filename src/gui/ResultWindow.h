#pragma once

#include "gui/FrameWindow.h"
#include "skin/SkinModel.h"

#include <QHash>

class InterfaceTexts;
class QLabel;
class QListWidget;

// `LanceurResult`, the load report of the last opened skin: one indicator per file, grouped
// in frames as on the card, with the skin's title and folder. The indicators show the
// model's report states; the window keeps no state of its own. Under the folder it names
// the files the last load could not use, whose indicators are black.
class ResultWindow : public FrameWindow
{
    Q_OBJECT
public:
    // `texts` is the frame's table, which a change of language updates in place.
    ResultWindow(const SkinModel &model, const InterfaceTexts &texts);

    // The skin title label, as the main window's title box shows it.
    void setSkinTitle(const QString &title);
    // Rdossier: the source folder of the last load.
    void setReportFolder(const QString &folder);

    // The "Shell" frame: the count line and one line per finding of the shell check.
    void setShellFindings(const QString &summary, const QStringList &lines);

    // The indicator square of a report row ("Rlogo", "RPLM", ...), or nullptr.
    QLabel *indicator(const QString &name) const { return m_indicators.value(name); }

    // The line naming the files the last load could not use, in the texts now in use.
    void showLoadProblems();
    // The text readability frame: the pairs of colour keys hard to read on the handheld.
    void showContrast();

signals:
    void backRequested();

private:
    void showIndicator(const QString &name, SkinModel::ReportState state);

    const SkinModel &m_model;
    const InterfaceTexts &m_texts;
    QLabel *m_title = nullptr;
    QLabel *m_folder = nullptr;
    QLabel *m_shellSummary = nullptr;
    QListWidget *m_shellFindings = nullptr;
    QLabel *m_contrastSummary = nullptr;
    QListWidget *m_contrastFindings = nullptr;
    QLabel *m_problems = nullptr; // LbLoadProblems: the files the load could not use, when any
    QHash<QString, QLabel *> m_indicators;
};
