/*
 * Carries out the program's Services with Qt: file dialogs, message boxes, folders and web
 * addresses, drives, the clock, sound playback and colour choice. Dialogs take the active window
 * as parent. Filters written as a description, a bar and semicolon-separated patterns are turned
 * into Qt's form before every file dialog. One media player and one audio output are made on the
 * first sound and reused, so soundProgress reports on the last sound started.
 */
#include "gui/QtServices.h"

#include <QApplication>
#include <QColorDialog>

#include "library/Volumes.h"
#include "platform/WebAddress.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPushButton>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QStorageInfo>
#include <QUrl>

namespace {

QWidget *dialogParent()
{
    // Null when no window of the application is active; the dialogs then open without a parent.
    return QApplication::activeWindow();
}

std::optional<QString> chosen(const QString &path)
{
    // Qt's file dialogs return an empty path on cancel; that becomes nullopt.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

// Example: "Pictures (*.png;*.jpg)|*.png;*.jpg" gives "Pictures (*.png *.jpg)". A filter with no
// bar is returned as it is; only the first bar splits description from patterns.
QString QtServices::qtFileFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QString description = filter.left(bar).trimmed();
    // The description usually repeats the patterns in brackets; Qt reads them from there,
    // separated by spaces, so they are written once, in Qt's form.
    if (description.endsWith(QLatin1Char(')'))) {
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    // Splitting on ';' then trimming; SkipEmptyParts drops "a;;b" gaps but not parts made only of
    // spaces, which become empty after trimming.
    QStringList patterns = filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &p : patterns)
        p = p.trimmed();
    // Removes the parts that trimming left empty, so the list has no double spaces.
    patterns.removeAll(QString());
    const QString list = patterns.join(QLatin1Char(' '));
    if (description.isEmpty())
        description = list;
    return description + QStringLiteral(" (") + list + QLatin1Char(')');
}

std::optional<QString> QtServices::openFileDialog(const QString &title, const QString &initialName,
                                                  const QString &filter)
{
    return chosen(QFileDialog::getOpenFileName(dialogParent(), title, initialName, qtFileFilter(filter)));
}

std::optional<QString> QtServices::saveFileDialog(const QString &title, const QString &initialName,
                                                  const QString &filter)
{
    // Callers ask their own question before replacing a file.
    return chosen(QFileDialog::getSaveFileName(dialogParent(), title, initialName, qtFileFilter(filter), nullptr,
                                               QFileDialog::DontConfirmOverwrite));
}

// Inserts a zero-width space before any character that would make a run of non-space characters
// longer than run; with run 3, "abcdefg" becomes "abc", "def", "g" with breaks between. run must
// be positive, as the reserve divides by it.
QString QtServices::breakableText(const QString &text, int run)
{
    QString broken;
    broken.reserve(text.size() + text.size() / run);
    int unbroken = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            unbroken = 0;
        } else if (++unbroken > run) {
            broken += QChar(0x200B); // zero-width space: a line may break here
            unbroken = 1;
        }
        broken += c;
    }
    return broken;
}

Services::Answer QtServices::message(const QString &title, const QString &text, Buttons buttons, Icon icon)
{
    const bool yesNo = buttons == Buttons::YesNo;
    // Only Icon::Question shows the question icon; any other icon shows Information.
    QMessageBox box(icon == Icon::Question ? QMessageBox::Question : QMessageBox::Information, title, breakableText(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok | QMessageBox::Cancel,
                    dialogParent());
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    // Any result other than the four named buttons counts as No for a Yes/No box and as Cancel
    // otherwise.
    default: // No, or the box closed otherwise
        return yesNo ? Answer::No : Answer::Cancel;
    }
}

Services::Answer QtServices::askToSave(const QString &title, const QString &text, const QString &save,
                                       const QString &discard, const QString &cancel)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    dialogParent());
    // The three buttons keep their roles but show the caller's texts.
    box.button(QMessageBox::Save)->setText(save);
    box.button(QMessageBox::Discard)->setText(discard);
    box.button(QMessageBox::Cancel)->setText(cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    // Escape, closing the box and any other result all count as Cancel.
    default:
        return Answer::Cancel;
    }
}

void QtServices::openFolder(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtServices::openWebAddress(const QString &address)
{
    if (const std::optional<QUrl> url = webAddressToOpen(address))
        QDesktopServices::openUrl(*url);
}

QList<Services::Drive> QtServices::drives()
{
    QList<Drive> list;
    // Skips volumes that are invalid, not ready, or not accepted by volumes::isUserVolume.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        if (!volumes::isUserVolume(volume.fileSystemType(), volume.rootPath()))
            continue;
        QString root = volume.rootPath();
        // Roots always end with '/', so callers can append names directly.
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        list.append({root, volume.name()});
    }
    return list;
}

QList<Services::Drive> QtServices::cardDrives()
{
    // The card drives are chosen from the user drives found above.
    return volumes::cardDrives(drives());
}

QDateTime QtServices::now()
{
    return QDateTime::currentDateTime();
}

void QtServices::playSound(const QString &path)
{
    // Without a sound device there is nothing to play on, and nothing to report.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Player and output are made once, on the first sound that can be played, and kept for later
    // calls.
    if (!m_player) {
        m_player = std::make_unique<QMediaPlayer>();
        m_output = std::make_unique<QAudioOutput>();
        m_player->setAudioOutput(m_output.get());
    }
    // Stopping first makes each call start the new file from the beginning, replacing any sound
    // still playing.
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void QtServices::stopSound()
{
    if (m_player)
        m_player->stop();
}

Services::SoundProgress QtServices::soundProgress()
{
    // Before any sound has been played there is no player, and a default progress is returned.
    if (!m_player)
        return {};
    return {m_player->playbackState() == QMediaPlayer::PlayingState, m_player->position(), m_player->duration()};
}

std::optional<QRgb> QtServices::chooseColour(const QString &title, QRgb initial)
{
    const QColor chosen = QColorDialog::getColor(QColor(initial), QApplication::activeWindow(), title);
    // QColorDialog returns an invalid colour when cancelled; that becomes nullopt, otherwise the
    // colour is returned as an opaque QRgb.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen.rgb();
}
