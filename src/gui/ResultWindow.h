#pragma once

#include "gui/FrameWindow.h"
#include "skin/SkinModel.h"

#include <QHash>

class QLabel;
class QListWidget;

// `LanceurResult`, the load report of the last opened skin: one indicator per file, grouped
// in frames as on the card, with the skin's title and folder. The indicators show the
// model's report states; the window keeps no state of its own.
class ResultWindow : public FrameWindow
{
    Q_OBJECT
public:
    explicit ResultWindow(const SkinModel &model);

    // The skin title label, as the main window's title box shows it.
    void setSkinTitle(const QString &title);
    // Rdossier: the source folder of the last load.
    void setReportFolder(const QString &folder);

    // The "Shell" frame: the count line and one line per finding of the shell check.
    void setShellFindings(const QString &summary, const QStringList &lines);

    // The indicator square of a report row ("Rlogo", "RPLM", ...), or nullptr.
    QLabel *indicator(const QString &name) const { return m_indicators.value(name); }

signals:
    void backRequested();

private:
    void showIndicator(const QString &name, SkinModel::ReportState state);

    const SkinModel &m_model;
    QLabel *m_title = nullptr;
    QLabel *m_folder = nullptr;
    QLabel *m_shellSummary = nullptr;
    QListWidget *m_shellFindings = nullptr;
    QHash<QString, QLabel *> m_indicators;
};
