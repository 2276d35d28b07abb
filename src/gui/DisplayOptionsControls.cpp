#include "gui/DisplayOptionsControls.h"

#include "gui/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

using namespace preview;

namespace displayoptions {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr int kRowHeight = 18;

} // namespace

int buildOptionBoxes(QWidget *parent, OptionSide side, QPoint origin, int columns, int columnWidth)
{
    int count = 0;
    for (const DisplayOptionDef &def : kDisplayOptions) {
        if (!boxOf(side, def.option).empty())
            ++count;
    }
    const int rows = (count + columns - 1) / columns;
    int i = 0;
    for (const DisplayOptionDef &def : kDisplayOptions) {
        const std::string_view name = boxOf(side, def.option);
        if (name.empty())
            continue;
        auto *box = new QCheckBox(fromView(def.caption), parent);
        box->setObjectName(fromView(name));
        box->setGeometry(QRect(origin + QPoint((i / rows) * columnWidth, (i % rows) * kRowHeight), QSize(columnWidth - 4, 17)));
        box->setChecked(def.start);
        ++i;
    }
    return rows * kRowHeight;
}

void buildMenuPositionGroup(QWidget *parent, QPoint origin, int width)
{
    QGroupBox *group = controls::frame(parent, "STitre12", QRect(origin, QSize(width, 47)),
                                       QStringLiteral("Position du menu déroulant"));
    const int w = (width - 16 - 2 * 4) / 3;
    controls::button(group, "CmdCurseur01", QRect(8, 17, w, 23), QStringLiteral("Gauche"));
    controls::button(group, "CmdCurseur02", QRect(8 + w + 4, 17, w, 23), QStringLiteral("Droite"));
    controls::button(group, "CmdCurseur03", QRect(8 + 2 * (w + 4), 17, w, 23), QStringLiteral("Defaut"));
}

void buildProgressGroup(QWidget *parent, QPoint origin, int width)
{
    QGroupBox *group = controls::frame(parent, "STitre13", QRect(origin, QSize(width, 47)),
                                       QStringLiteral("Barre de progression"));
    const int count = int(kProgressButtons.size());
    const int w = (width - 16 - (count - 1) * 2) / count;
    int x = 8;
    for (const ProgressButtonDef &def : kProgressButtons) {
        controls::button(group, QByteArray(def.button.data(), qsizetype(def.button.size())).constData(),
                         QRect(x, 17, w, 23), fromView(def.caption));
        x += w + 2;
    }
}

} // namespace displayoptions

DisplayOptionsBinding::DisplayOptionsBinding(QWidget *root, OptionSide side, DisplayOptions &options, QObject *parent)
    : QObject(parent), m_side(side), m_options(options)
{
    for (const DisplayOptionDef &def : kDisplayOptions) {
        const std::string_view name = boxOf(side, def.option);
        if (name.empty())
            continue;
        QCheckBox *box = root->findChild<QCheckBox *>(QString::fromLatin1(name.data(), qsizetype(name.size())));
        if (!box)
            continue;
        m_boxes[std::size_t(def.option)] = box;
        const DisplayOption option = def.option;
        connect(box, &QCheckBox::clicked, this, [this, option](bool checked) { m_options.setChecked(m_side, option, checked); });
        showBox(option);
    }
    connect(&options, &DisplayOptions::boxChanged, this, [this](OptionSide changedSide, DisplayOption option) {
        if (changedSide == m_side)
            showBox(option);
    });

    const auto onClick = [&](const char *name, auto action) {
        if (auto *button = root->findChild<QPushButton *>(QLatin1String(name)))
            connect(button, &QPushButton::clicked, this, action);
    };
    onClick("CmdCurseur01", [this] { m_options.menuLeft(); });
    onClick("CmdCurseur02", [this] { m_options.menuRight(); });
    onClick("CmdCurseur03", [this] { m_options.menuDefault(); });
    for (const ProgressButtonDef &def : kProgressButtons) {
        const int percent = def.percent;
        onClick(QByteArray(def.button.data(), qsizetype(def.button.size())).constData(),
                [this, percent] { m_options.setProgress(percent); });
    }
}

void DisplayOptionsBinding::showBox(DisplayOption option)
{
    QCheckBox *box = m_boxes[std::size_t(option)];
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(m_options.isChecked(m_side, option));
    box->setEnabled(m_options.isEnabled(m_side, option));
}
