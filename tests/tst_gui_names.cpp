#include "gui/AppFrame.h"
#include "gui/CanvasView.h"
#include "gui/Controls.h"
#include "gui/FrameWindow.h"
#include "gui/MovePad.h"
#include "gui/PickerView.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>

namespace {

// Whether the user operates `w` itself, not a part Qt made inside another control (a list's
// scroll bars, a drop-down's view, a tab strip's arrows).
bool operable(const QWidget *w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget *up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QTabBar *>(up) || qobject_cast<const QAbstractScrollArea *>(up)
            || up->objectName().startsWith(QLatin1String("qt_")))
            return false;
    }
    if (qobject_cast<const QScrollBar *>(w))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const ClickableLabel *>(w) || qobject_cast<const CanvasView *>(w)
        || qobject_cast<const MovePad *>(w) || qobject_cast<const PickerView *>(w);
}

// A picture the user reads: a label showing a picture and no text.
bool picture(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    return l && !qobject_cast<const ClickableLabel *>(l) && l->text().isEmpty() && !l->pixmap().isNull();
}

// The name the program gives `w`: its accessible name, else its own caption (a button's, a
// clickable label's), else the caption of the label tied to it. Read from the widget rather
// than the platform's accessibility layer, which on some systems names a drop-down list by
// its current entry.
QString nameOf(const QWidget *w, const QHash<const QWidget *, QString> &buddies)
{
    QString name = w->accessibleName();
    if (name.isEmpty()) {
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            name = b->text();
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            name = l->text();
    }
    if (name.isEmpty())
        name = buddies.value(w);
    return name.remove(QLatin1Char('&')).simplified();
}

} // namespace

// Every control a user can operate in the main window, the commands and icons window and the
// options window has a name that says what it acts on, distinct in its window and in the
// interface language; pictures have one too.
class TstGuiNames : public QObject, guitest::GuiFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        makeProgram();
        start();
    }
    void cleanup() { closeApp(); }

    void everyControlIsNamedOnceInItsWindow_data();
    void everyControlIsNamedOnceInItsWindow();

private:
    void useLanguage(const QString &language)
    {
        m_frame->state().LanguageFile = data() + QStringLiteral("Language/%1.ini").arg(language);
        m_frame->ApplyLanguageFile();
    }
};

void TstGuiNames::everyControlIsNamedOnceInItsWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // of cmdimportimage01, CmdHautFile and Image1
    QTest::newRow("French") << QStringLiteral("Francais")
                            << QStringList{QStringLiteral("Importer logo.bmp"), QStringLiteral("Déplacer vers le haut — c_file.bmp"),
                                           QStringLiteral("Image d'accueil de Palomir")};
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringList{QStringLiteral("Import logo.bmp"), QStringLiteral("Move up — c_file.bmp"),
                                            QStringLiteral("Palomir's welcome picture")};
}

void TstGuiNames::everyControlIsNamedOnceInItsWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    useLanguage(language);
    // Named in the language in use, the subject in its place.
    QCOMPARE((QStringList{find<QWidget>("cmdimportimage01")->accessibleName(), find<QWidget>("CmdHautFile")->accessibleName(),
                          find<QWidget>("Image1")->accessibleName()}),
             names);
    QStringList faults;
    for (const char *name : {"Lanceur", "LanceurCommandesIcones", "LanceurOptions"}) {
        FrameWindow *window = m_frame->window(name);
        QVERIFY(window);
        QHash<QString, QString> seen; // name -> the control that has it
        QHash<const QWidget *, QString> buddies;
        for (const QLabel *l : window->findChildren<QLabel *>()) {
            if (l->buddy())
                buddies.insert(l->buddy(), l->text());
        }
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // A drop-down's popup is a window of its own, made by Qt.
            if (w->window() != window)
                continue;
            if (picture(w)) {
                if (w->accessibleName().isEmpty() && w->accessibleDescription().isEmpty())
                    faults << QStringLiteral("%1: picture %2 has no description").arg(QLatin1String(name), w->objectName());
                continue;
            }
            if (!operable(w))
                continue;
            const QString n = nameOf(w, buddies);
            const QString id = QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
            if (n.isEmpty())
                faults << QStringLiteral("%1: %2 has no name").arg(QLatin1String(name), id);
            else if (seen.contains(n))
                faults << QStringLiteral("%1: \"%2\" names %3 and %4").arg(QLatin1String(name), n, seen.value(n), id);
            else
                seen.insert(n, id);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstGuiNames)
#include "tst_gui_names.moc"
