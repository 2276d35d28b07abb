/*
 * Turns a SkinModel into the lines of skin.ini and writes them to disk. LayoutWriter gathers the
 * lines in order; the layout picks which comment lines and menu lines appear, and oneLine keeps
 * every value to a single line. writeLayout builds the whole file first, then lets the caller stop
 * on values that would halt the shell, then asks before replacing an existing file, then writes
 * and reports. WriteSkinIni picks a layout from the model's save options, and each of the three
 * layout entry points ends in writeLayout.
 */
#include "skin/SkinIniWriter.h"

#include "i18n/DialogTitle.h"
#include "i18n/InterfaceTexts.h"
#include "platform/FolderLookup.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "skin/ShellCheck.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The result is only a view over the caller's characters, so it must not outlive them. The key
// tables it is used on are constants.
QLatin1String latin1(std::string_view text)
{
    return QLatin1String(text.data(), qsizetype(text.size()));
}

const QString kRule = QStringLiteral("; --------------------");

// Splits at CR, LF or CR LF, each counted as one break. "a\r\nb\nc" gives ["a","b","c"]; "a\n"
// gives ["a",""]; an empty text gives one empty part.
QStringList splitLineBreaks(const QString &text)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        parts.append(text.sliced(start, i - start));
        // Takes the LF of a CR LF pair with its CR, so the pair does not leave an extra empty
        // part.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    parts.append(text.sliced(start));
    return parts;
}

bool endsShellLine(QChar c)
{
    // Any C0 control character counts, tab included.
    return c.unicode() < 0x20;
}

// A value that is meant to stay on its own line. The shell ends a line at any character
// below 0x20, so each one becomes a space (CR LF together as one, as a single line break).
QString oneLine(const QString &text)
{
    // Returns the text as it is when there is nothing to replace.
    if (std::none_of(text.cbegin(), text.cend(), endsShellLine))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!endsShellLine(c)) {
            out.append(c);
            continue;
        }
        // "a\r\nb" becomes "a b", but "a\n\nb" becomes "a  b", because two separate breaks give
        // two spaces.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        out.append(QLatin1Char(' '));
    }
    return out;
}

class LayoutWriter
{
public:
    // m_sp4 holds for both Sp4 layouts, while m_commented holds only for Sp4Commented. Sp3
    // therefore has neither flag.
    LayoutWriter(const SkinModel &model, SkinIniLayout layout, const InterfaceTexts &texts)
        : m_model(model), m_texts(texts), m_commented(layout == SkinIniLayout::Sp4Commented),
          m_sp4(layout != SkinIniLayout::Sp3)
    {
    }

    void line(const QString &text) { m_lines.append(text); }
    void empty() { m_lines.append(QString()); }
    void emptyIfSp4()
    {
        if (m_sp4)
            empty();
    }

    // A comment of the language table, written only by the commented layout. A language
    // file could give a text without its ";", which the shell would take for a broken key
    // line and stop on; such a text gets the ";".
    void comment(std::string_view key)
    {
        if (!m_commented)
            return;
        QString text = oneLine(m_texts.text(latin1(key)));
        // An empty text is still written, as an empty line. "Titre" is written as ";Titre".
        if (!text.isEmpty() && !text.startsWith(QLatin1Char(';')))
            text.prepend(QLatin1Char(';'));
        line(text);
    }

    // A name the model does not know yields an empty value, so its line reads "name=".
    QString value(std::string_view key) const { return oneLine(m_model.setting(latin1(key))); }
    void keyLine(std::string_view key) { line(latin1(key) + QLatin1Char('=') + value(key)); }

    // ";" + key when the model holds the absent marker, else the key line.
    void menuKeyLine(std::string_view key)
    {
        // For key K, a model value of exactly ";K" writes ";K" rather than "K=;K".
        const QString marker = QLatin1Char(';') + latin1(key);
        if (m_model.setting(latin1(key)) == marker)
            line(marker);
        else
            keyLine(key);
    }

    bool commented() const { return m_commented; }
    bool sp4() const { return m_sp4; }
    const SkinModel &model() const { return m_model; }
    // Moves the lines out, so the writer is empty afterwards. It is called once, at the end of
    // SkinIniLines.
    QStringList take() { return std::move(m_lines); }

private:
    const SkinModel &m_model;
    const InterfaceTexts &m_texts;
    const bool m_commented;
    const bool m_sp4;
    QStringList m_lines;
};

// Gives an empty string when the URL check is off or the trimmed address is empty. The caller
// still writes that empty string as a line. "  x " becomes ";URL>x".
QString urlLine(const SkinModel &model)
{
    const QString address = textfile::trimSpaces(oneLine(model.urlToWrite())).toString();
    if (!model.checkUrl() || address.isEmpty())
        return QString();
    return QStringLiteral(";URL>") + address;
}

// The steps run in this order: build, halting check, replace question, write, notice. This way a
// halting refusal stops the save before any question is asked, and it shows no notice.
SkinIniWriteResult writeLayout(const SkinModel &model, const QString &target, bool announce,
                               const SkinIniWriteContext &context, SkinIniLayout layout)
{
    Services &services = context.services;
    const InterfaceTexts &texts = context.texts;
    const QString title = dialogTitle(TitlePrefix::Palomir, texts, "Code01006");

    const QFileInfo info(target);
    const QString folder = info.path();
    const QString name = info.fileName();

    // Builds the whole file before asking anything, so the halting check sees exactly what would
    // be written.
    const QStringList lines = SkinIniLines(model, layout, texts, context.versionCaption, context.forumAddress);
    if (context.haltingValues) {
        const QStringList halting = library::haltingSkinIniKeys(lines);
        if (!halting.isEmpty() && !context.haltingValues(halting))
            return {SkinIniWriteResult::Outcome::Refused, {}};
    }

    // This refusal is the only one that shows a notice here.
    if (!mayReplaceSkinIni(target, layout, context)) {
        services.notify(title, texts.text(QStringLiteral("Code01009")));
        return {SkinIniWriteResult::Outcome::Refused, {}};
    }

    // Encodes the line list and writes it in one call. A failure returns its error text to the
    // caller.
    const FileResult written = folderlookup::writeFile(folder, name, textfile::encodeLines(lines));
    if (!written) {
        services.notify(title, texts.text(QStringLiteral("Code01011")));
        return {SkinIniWriteResult::Outcome::Failed, written.error};
    }
    if (announce)
        services.notify(title, texts.text(QStringLiteral("Code01010")));
    // The default result is Written with an empty error.
    return {};
}

} // namespace

// Returns true without asking when no file is there. Otherwise it returns the user's answer. The
// Sp3 layout chooses a different replace text from the two Sp4 layouts.
bool mayReplaceSkinIni(const QString &target, SkinIniLayout layout, const SkinIniWriteContext &context)
{
    const QFileInfo info(target);
    if (!folderlookup::fileExists(info.path(), info.fileName()))
        return true;
    const InterfaceTexts &texts = context.texts;
    const QString title = dialogTitle(TitlePrefix::Palomir, texts, "Code01006");
    const QString replace =
        texts.text(layout == SkinIniLayout::Sp3 ? QStringLiteral("Code01014") : QStringLiteral("Code01008"));
    // The last line names the folder, so the user knows which skin is meant.
    const QString question = texts.text(QStringLiteral("Code01007")) + QLatin1Char('\n') + replace + QLatin1Char('\n')
        + QDir::toNativeSeparators(info.path());
    // A "No" is told by the save's one closing message, with what was written.
    return context.services.ask(title, question);
}

// An Sp3 save layout wins over the comment option. Otherwise the comment option decides between
// the two Sp4 layouts.
SkinIniLayout chosenSkinIniLayout(const SkinModel &model)
{
    if (model.saveLayout() == SkinModel::SaveLayout::Sp3)
        return SkinIniLayout::Sp3;
    return model.commentIni() ? SkinIniLayout::Sp4Commented : SkinIniLayout::Sp4;
}

// Sections are written in file order: [SkinInfo], [ColorCoordination] with its colour and menu
// keys, the window rectangle sections, then the closing comment lines. Each section is set off by
// kRule.
QStringList SkinIniLines(const SkinModel &model, SkinIniLayout layout, const InterfaceTexts &texts,
                         const QString &versionCaption, const QString &forumAddress)
{
    LayoutWriter w(model, layout, texts);

    w.empty();
    w.line(QStringLiteral("[SkinInfo]"));
    w.empty();
    // Comment lines appear only in the commented layout, since comment() does nothing otherwise.
    for (const skin::InfoKey &key : skin::kInfoKeys) {
        w.comment(key.comment);
        w.keyLine(key.name);
    }
    w.empty();
    w.line(kRule);
    w.empty();

    w.line(QStringLiteral("[ColorCoordination]"));
    w.empty();
    w.line(QStringLiteral("; Changes the color of the MoonShell Skin. (RRGGBB hex format)"));
    w.line(QStringLiteral("; Be sure to remove the semicolon before any line you wish to change."));
    w.line(QStringLiteral(";"));
    w.empty();
    // The first kColourKeyCount table entries are the colour keys. blankAfter marks where one
    // group of them ends.
    for (std::size_t i = 0; i < skin::kColourKeyCount; ++i) {
        const skin::SettingKey &key = skin::kSettingKeys[i];
        w.comment(key.comment);
        w.keyLine(key.name);
        if (key.blankAfter)
            w.empty();
    }

    w.comment(skin::kMenuGroupComment);
    for (std::size_t i = skin::kColourKeyCount; i < skin::kSettingKeys.size(); ++i) {
        const skin::SettingKey &key = skin::kSettingKeys[i];
        // MWC_ICOSelect is held back from this loop. It is written after the menu background, and
        // only by the Sp4 layouts, so Sp3 leaves it out.
        if (key.name == skin::kIcoSelectKey)
            continue;
        // Both Sp4 layouts put a ";name" line before each menu key line.
        if (w.sp4())
            w.line(QLatin1Char(';') + latin1(key.name));
        w.menuKeyLine(key.name);
    }
    // The one setting that may hold several lines: each line as it stands, but for a
    // control character that would split it.
    for (const QString &part : splitLineBreaks(model.setting(latin1(skin::kMenuBackgroundKey))))
        w.line(oneLine(part));
    w.emptyIfSp4();
    if (w.sp4()) {
        // Looks up the table entry by name to fetch MWC_ICOSelect's comment key.
        w.comment(skin::kSettingKeys[std::size_t(skin::settingKeyIndex(skin::kIcoSelectKey))].comment);
        w.menuKeyLine(skin::kIcoSelectKey);
        w.empty();
    }
    w.line(kRule);
    w.empty();

    w.line(QStringLiteral("; This will change the default positions for the windows in MoonShell."));
    w.empty();
    if (w.commented()) {
        for (std::string_view key : skin::kWindowRectComments)
            w.comment(key);
        w.empty();
    }
    // The section index r is also the model's window rectangle index, so the table order and the
    // model's rectangles must match.
    for (std::size_t r = 0; r < skin::kWindowRectSections.size(); ++r) {
        const skin::WindowRectSection &section = skin::kWindowRectSections[r];
        w.comment(section.comment);
        w.line(QLatin1Char('[') + latin1(section.name) + QLatin1Char(']'));
        const WindowRect rect = model.windowRect(int(r));
        for (std::size_t f = 0; f < skin::kWindowRectFields.size(); ++f)
            w.line(latin1(skin::kWindowRectFields[f]) + QLatin1Char('=') + oneLine(rect.field(f)));
        w.empty();
    }
    w.line(kRule);
    w.empty();

    // Each closing value goes through oneLine, so a caption or address with a line break cannot
    // add lines.
    w.line(QStringLiteral(";PLM=") + oneLine(versionCaption));
    w.line(QStringLiteral(";Palomir QBX1 By Orvande"));
    w.line(QLatin1Char(';') + oneLine(forumAddress));
    w.empty();
    w.line(urlLine(model));
    w.empty();
    return w.take();
}

SkinIniWriteResult WriteSkinIni(const SkinModel &model, const QString &target, bool announce,
                                const SkinIniWriteContext &context)
{
    // Every case ends in writeLayout, through the entry point for that layout.
    switch (chosenSkinIniLayout(model)) {
    case SkinIniLayout::Sp4Commented:
        return WriteSkinIniSp4Commented(model, target, announce, context);
    case SkinIniLayout::Sp3:
        return WriteSkinIniSp3(model, target, announce, context);
    case SkinIniLayout::Sp4:
        break;
    }
    return WriteSkinIniSp4(model, target, announce, context);
}

SkinIniWriteResult WriteSkinIniSp4(const SkinModel &model, const QString &target, bool announce,
                                   const SkinIniWriteContext &context)
{
    return writeLayout(model, target, announce, context, SkinIniLayout::Sp4);
}

SkinIniWriteResult WriteSkinIniSp4Commented(const SkinModel &model, const QString &target, bool announce,
                                            const SkinIniWriteContext &context)
{
    return writeLayout(model, target, announce, context, SkinIniLayout::Sp4Commented);
}

SkinIniWriteResult WriteSkinIniSp3(const SkinModel &model, const QString &target, bool announce,
                                   const SkinIniWriteContext &context)
{
    return writeLayout(model, target, announce, context, SkinIniLayout::Sp3);
}
