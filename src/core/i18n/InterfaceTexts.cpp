#include "i18n/InterfaceTexts.h"

#include "i18n/TextTable.h"

void InterfaceTexts::loadBuiltInTexts()
{
    for (const i18n::TextKey &key : i18n::kTextKeys) {
        // Keys without a built-in text keep whatever a language file gave them.
        if (key.builtIn.empty())
            continue;
        setText(QString::fromLatin1(key.key.data(), qsizetype(key.key.size())),
                QString::fromUtf8(key.builtIn.data(), qsizetype(key.builtIn.size())));
    }
}

InterfaceTexts InterfaceTexts::builtIn()
{
    static const InterfaceTexts texts = [] {
        InterfaceTexts t;
        t.loadBuiltInTexts();
        return t;
    }();
    return texts;
}
