#pragma once

#include "app/OptionsFile.h"
#include "gui/EditorContext.h"
#include "gui/OptionsWindow.h"

#include <QObject>
#include <QString>

class QCheckBox;

// The options window's reactions. Every click writes AppState at once, since the save, the
// thumbnails and the diagnosis read it there; "Enregistrer" writes the file, "Charger" reads
// it back. What other windows do in answer (captions, lists, the home page, the preview
// icon) goes out as signals the frame connects.
class OptionsPage : public QObject
{
    Q_OBJECT
public:
    OptionsPage(const EditorContext &context, OptionsWindow &window, QObject *parent = nullptr);

    // Reads DATA/Options.ini into AppState and shows it; false when the file could not be read.
    bool readOptions();
    // The options of AppState in every control, with the reactions of the ones `read` names.
    void showOptions(const OptionsFileResult &read);

    // "Enregistrer" and "Charger".
    void saveOptions();
    void loadOptions();

    // A pick in CblisteLangue.
    void chooseLanguage(const QString &language);
    // Dir1 opening `folder`: it becomes the collection folder at once.
    void openCollectionFolder(const QString &folder);
    // Dir1 and File1 showing `folder` (and Drive1 its volume), the collection unchanged.
    void showFolder(const QString &folder);
    // A game icon file from DS Icons or imported; a missing or unreadable one gives the
    // default picture and no file.
    void chooseIconFile(const QString &file);
    void importIcon();
    void openIconsFolder();

signals:
    // AppState::LanguageFile names the file to apply now.
    void languageChosen();
    // After "Charger": the language file if it exists, else the built-in texts.
    void languageReloaded();
    void collectionFolderChanged();
    // Thumbnails, diagnostic list or forum banner of the home page.
    void homeOptionsChanged();
    // The photo workshop's icon box follows the icon option.
    void iconOptionChosen(bool custom);
    // The options read chose the icon: the preview shows it.
    void iconRead();
    void calibrationChanged();

private:
    void onToggle(QCheckBox *box, QString AppState::*option);
    void enablePreviewChoices();
    void showIcon(const QString &file);
    void showIconLabelInScenes();
    QString text(const char *key) const;

    EditorContext m_context;
    OptionsWindow &m_window;
    const OptionsWindow::FirstPage &m_first;
    const OptionsWindow::SecondPage &m_second;
};
