#pragma once

#include "platform/WebAddresses.h"

#include <QString>
#include <QStringList>

#include <functional>

class InterfaceTexts;
class Services;
class SkinModel;

// The three layouts skin.ini is written in: the newer shell's, the same with a French
// comment before every key, and the older shell's, without the menu comment lines and
// without MWC_ICOSelect.
enum class SkinIniLayout { Sp4, Sp4Commented, Sp3 };

// The layout the model's write options choose.
SkinIniLayout chosenSkinIniLayout(const SkinModel &model);

// The lines of the file, without line ends. Values are written as the model holds them;
// only a character below 0x20 inside a one-line value becomes a space (a line break
// counting as one), so that no value can add lines of its own to the file.
QStringList SkinIniLines(const SkinModel &model, SkinIniLayout layout, const InterfaceTexts &texts,
                         const QString &versionCaption, const QString &forumAddress);

// Told the keys (or, for a line without "=", the line) that would halt the shell when the
// file to write holds any; false stops the write before anything is asked or written.
using HaltingValuesCheck = std::function<bool(const QStringList &keys)>;

struct SkinIniWriteContext {
    Services &services;
    const InterfaceTexts &texts;
    QString versionCaption = programVersionCaption();
    QString forumAddress = webaddress::forum();
    HaltingValuesCheck haltingValues = {}; // empty: written without a word
};

struct SkinIniWriteResult {
    enum class Outcome { Written, Refused, Failed };
    Outcome outcome = Outcome::Written;
    QString error; // why, when Failed

    bool written() const { return outcome == Outcome::Written; }
};

// When `target` exists (whatever the case of its name), asks whether to replace it, naming
// its folder; a refusal is told by the caller. True when the file may be written.
bool mayReplaceSkinIni(const QString &target, SkinIniLayout layout, const SkinIniWriteContext &context);

// Writes `target` (Windows-1252, CR LF) in the chosen layout. An existing file, whatever
// the case of its name, is replaced only after a question; a refusal and a failure are
// each shown once, and a success is announced when `announce` is set. The file is written
// beside the target and renamed over it: a failure leaves the old file as it was. Values
// the shell would halt on go to context.haltingValues first; its refusal is Refused,
// without a notice.
SkinIniWriteResult WriteSkinIni(const SkinModel &model, const QString &target, bool announce,
                                const SkinIniWriteContext &context);
SkinIniWriteResult WriteSkinIniSp4(const SkinModel &model, const QString &target, bool announce,
                                   const SkinIniWriteContext &context);
SkinIniWriteResult WriteSkinIniSp4Commented(const SkinModel &model, const QString &target, bool announce,
                                            const SkinIniWriteContext &context);
SkinIniWriteResult WriteSkinIniSp3(const SkinModel &model, const QString &target, bool announce,
                                   const SkinIniWriteContext &context);
