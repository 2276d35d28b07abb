/*
 * Builds the load report window from the library's frame and row tables and keeps it in step with
 * a SkinModel through the model's signals. The constructor creates every frame first. It then
 * places each row's white file label and coloured indicator square in its frame, and records each
 * square under its indicator name in m_indicators. After that, model signals repaint the squares,
 * the title, the problem line and the readability list. The report folder and the shell findings
 * are set only by callers. Each update reads the model again, so the window shows what the model
 * holds now.
 */
#include "gui/ResultWindow.h"

#include "gui/Controls.h"
#include "i18n/InterfaceTexts.h"
#include "library/LoadReport.h"
#include "preview/TextContrast.h"

using namespace controls;

namespace {

constexpr QRgb kWindowRgb = 0xC0C0C0;
constexpr QRgb kHeadingRgb = 0xE0E0E0;
constexpr QRgb kWhiteRgb = 0xFFFFFF;

// A string_view need not end in a null byte, so its size is passed along with its data, and the
// bytes are read as Latin-1.
QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QLabel *whiteLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text = QString())
{
    QLabel *l = label(parent, name, geometry, text);
    setBackground(l, kWhiteRgb);
    return l;
}

// An indicator square is an empty label painted in one report colour, and its object name is the
// indicator's name.
QLabel *square(QWidget *parent, const QString &name, const QRect &geometry, QRgb rgb)
{
    QLabel *s = label(parent, "", geometry);
    s->setObjectName(name);
    setBackground(s, rgb);
    return s;
}

} // namespace

ResultWindow::ResultWindow(const SkinModel &model, const InterfaceTexts &texts)
    : FrameWindow("LanceurResult", QStringLiteral("Palomir"), QSize(774, 766), true),
      m_model(model), m_texts(texts)
{
    setBackground(this, kWindowRgb);
    // Everything of the report stands in this one frame.
    // The designed report, and under it the "Shell" and text readability frames that make
    // the window taller.
    QGroupBox *report = frame(this, "Frame1", QRect(8, 0, 761, 754), QString());
    QLabel *heading = label(report, "Titre12", QRect(8, 16, 745, 25), QStringLiteral("Rapport de chargement de la Skin"));
    heading->setAlignment(Qt::AlignCenter);
    setBold(heading);
    setBackground(heading, kHeadingRgb);

    m_title = whiteLabel(report, "Title", QRect(8, 48, 369, 25));
    m_title->setAlignment(Qt::AlignCenter);
    setBold(m_title);

    using library::ReportRowGeometry;
    // The array is indexed by each frame's enum value, so a row can look up the box of its frame.
    // Every frame is created here, before any row is placed.
    QGroupBox *frames[library::kReportFrames.size()] = {};
    for (const library::ReportFrameInfo &info : library::kReportFrames) {
        frames[std::size_t(info.frame)] = frame(report, info.control.data(),
                                                QRect(info.x, info.y, info.width, info.height), nameOf(info.name));
    }
    for (const library::ReportRow &row : library::kReportRows) {
        QGroupBox *box = frames[std::size_t(row.frame)];
        // A row's line gives the y shared by its label and its square. Its column gives the x of
        // each of the two.
        const int y = ReportRowGeometry::y(row.line);
        const QString indicator = nameOf(row.indicator);
        QLabel *file = whiteLabel(box, "", QRect(ReportRowGeometry::labelX(row.column), y, ReportRowGeometry::kLabelWidth,
                                                 ReportRowGeometry::kLabelHeight),
                                  nameOf(row.label));
        file->setObjectName(QStringLiteral("Lb") + indicator);
        file->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        file->setIndent(2);
        // The square starts in the model's present state for this indicator. It is recorded under
        // its name so that showIndicator can repaint it later.
        m_indicators.insert(indicator,
                            square(box, indicator,
                                   QRect(ReportRowGeometry::indicatorX(row.column), y, ReportRowGeometry::kIndicatorWidth,
                                         ReportRowGeometry::kIndicatorHeight),
                                   SkinModel::reportRgb(model.indicator(indicator))));
    }

    QGroupBox *folder = frame(report, "STitre37", QRect(384, 336, 369, 121), QStringLiteral("Dossier"));
    m_folder = whiteLabel(folder, "Rdossier", QRect(8, 16, 353, 92));
    m_folder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_folder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_folder->setWordWrap(true);
    // The problem line starts at y 60 inside the folder frame. That is where the folder label ends
    // once it shrinks to 44 pixels (16 + 44), so the two do not overlap. The line stays hidden
    // until showLoadProblems has files to name.
    m_problems = label(folder, "LbLoadProblems", QRect(8, 60, 353, 52));
    m_problems->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_problems->setWordWrap(true);
    QPalette red = m_problems->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    m_problems->setPalette(red);
    m_problems->hide();

    // The legend: one square of each colour with its meaning 24 pixels to its right.
    const struct {
        const char *shape;
        const char *text;
        QPoint at;
        SkinModel::ReportState state;
        const char *caption;
        int width;
    } legend[] = {
        {"Shape46", "Ligne11001", {392, 464}, SkinModel::ReportState::Found, "Trouvé", 217},
        {"Shape47", "Ligne11002", {392, 488}, SkinModel::ReportState::DefaultUsed, "Manquant", 89},
        {"Shape1", "Ligne11003", {512, 488}, SkinModel::ReportState::NotDealt, "Erreur", 105},
    };
    // Example: the "Trouvé" square at (392, 464) has its caption at (416, 464), 217 pixels wide.
    // Every caption is as tall as a square.
    for (const auto &entry : legend) {
        square(report, QLatin1String(entry.shape),
               QRect(entry.at, QSize(ReportRowGeometry::kIndicatorWidth, ReportRowGeometry::kIndicatorHeight)),
               SkinModel::reportRgb(entry.state));
        label(report, entry.text, QRect(entry.at + QPoint(24, 0), QSize(entry.width, ReportRowGeometry::kIndicatorHeight)),
              QString::fromUtf8(entry.caption));
    }

    QGroupBox *shell = frame(report, "STitreShell", QRect(8, 520, 745, 121), QStringLiteral("Shell"));
    m_shellSummary = label(shell, "ShellSummary", QRect(8, 16, 729, 20));
    m_shellFindings = listBox(shell, "ShellFindings", QRect(8, 40, 729, 73));
    m_shellFindings->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QGroupBox *contrast = frame(report, "FrameContrast", QRect(8, 648, 745, 97), QString());
    m_contrastSummary = label(contrast, "ContrastSummary", QRect(8, 16, 729, 20));
    m_contrastFindings = listBox(contrast, "ContrastFindings", QRect(8, 40, 729, 49));

    connect(backButton(report, "CmdBack", QRect(648, 488, 105, 25)), &QPushButton::clicked, this,
            &ResultWindow::backRequested);

    // The window only displays what the model holds.
    connect(&model, &SkinModel::indicatorChanged, this, &ResultWindow::showIndicator);
    // A change of the title goes to the title label. Any other setting may be a colour key, so the
    // readability check runs again.
    connect(&model, &SkinModel::settingChanged, this, [this](const QString &name) {
        if (name == QLatin1String("Title"))
            setSkinTitle(m_model.setting(name));
        else
            showContrast();
    });
    connect(&model, &SkinModel::loadProblemsChanged, this, &ResultWindow::showLoadProblems);
    connect(&model, &SkinModel::sourceFolderChanged, this, &ResultWindow::showContrast);
    // The signals carry only later changes, so the present title, load problems, readability and
    // every indicator are shown once here.
    setSkinTitle(model.setting(QStringLiteral("Title")));
    showLoadProblems();
    showContrast();
    for (const QString &name : SkinModel::indicatorNames())
        showIndicator(name, model.indicator(name));
}

void ResultWindow::showContrast()
{
    // The list is cleared first so that findings from an earlier check never stay, also when no
    // skin is loaded.
    m_contrastFindings->clear();
    // Nothing is checked before a skin is loaded; then the colours as they are now, not as
    // they were loaded.
    if (m_model.sourceFolder().isEmpty()) {
        m_contrastSummary->clear();
        return;
    }
    // The summary gives the number of hard-to-read pairs, and the list gets one line per pair.
    const std::vector<preview::PairContrast> pairs = preview::unreadablePairs(m_model);
    m_contrastSummary->setText(preview::contrastSummary(pairs.size(), m_texts));
    for (const preview::PairContrast &pair : pairs)
        m_contrastFindings->addItem(preview::contrastLine(pair, m_texts));
}

void ResultWindow::showLoadProblems()
{
    const QList<SkinModel::LoadProblem> &problems = m_model.loadProblems();
    // The folder's box gives up its lower part while there is something to name.
    m_folder->resize(m_folder->width(), problems.isEmpty() ? 92 : 44);
    QStringList files;
    for (const SkinModel::LoadProblem &problem : problems)
        files << problem.file;
    // Example: problems in a.bmp and b.bmp give the Code01060 text, a space, then "a.bmp, b.bmp",
    // while the tooltip names one file per line. With no problems the text is empty and the line
    // is hidden.
    m_problems->setText(problems.isEmpty() ? QString()
                                           : m_texts.text(QStringLiteral("Code01060")) + QLatin1Char(' ')
                                                 + files.join(QStringLiteral(", ")));
    m_problems->setToolTip(files.join(QLatin1Char('\n')));
    m_problems->setVisible(!problems.isEmpty());
}

void ResultWindow::setSkinTitle(const QString &title)
{
    m_title->setText(title);
}

void ResultWindow::setReportFolder(const QString &folder)
{
    m_folder->setText(folder);
}

void ResultWindow::setShellFindings(const QString &summary, const QStringList &lines)
{
    m_shellSummary->setText(summary);
    m_shellFindings->clear();
    for (const QString &line : lines) {
        // Long lines scroll; the whole line is also the item's tip.
        auto *item = new QListWidgetItem(line, m_shellFindings);
        item->setToolTip(line);
    }
}

void ResultWindow::showIndicator(const QString &name, SkinModel::ReportState state)
{
    // A name with no square changes nothing.
    if (QLabel *square = m_indicators.value(name))
        setBackground(square, SkinModel::reportRgb(state));
}
