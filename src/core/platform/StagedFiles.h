#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A set of files replaced together, as a save replaces a whole skin folder:
//   1. stage: every new file is written beside its target under a temporary name (sources
//      are read here, so a file that is both a source and a target is read before anything
//      is replaced);
//   2. commit: one sync puts every staged file on disk, then each is renamed over its
//      target, files marked for removal are removed, and the folders are synced.
// A crash at any moment leaves every target whole, old or new. Temporary files all start
// with kTempPrefix, and sweep() removes those a crash left behind.
//
// The three steps that touch the disk (write a temporary file, rename it over its target,
// remove a file) are the functions writeTemp, renameOver and removeFile of the .cpp, so a
// check that applies to every write, rename or removal goes in one place.
class StagedFiles
{
public:
    static constexpr char kTempPrefix[] = ".palomir-staged-";
    // Present in a folder while commitJournaled() replaces its files: the folder may mix
    // two saves until finishInterrupted() has run.
    static constexpr char kJournalName[] = ".palomir-journal";

    StagedFiles() = default;
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;
    ~StagedFiles(); // whatever was not committed is discarded

    // folder/name will hold `content` (or the bytes of `source`) once committed. An existing
    // entry of `folder` whose name differs only in case is replaced too. A target that
    // exists and is no file (a folder) fails here, before anything is replaced; a symbolic
    // link there is replaced by the file, never written through. `folder` itself must be
    // a real folder: nothing is removed inside one that is a link. `label` names the file's
    // part of the whole for failedLabel(). A target that already holds the same bytes is
    // kept as it is.
    FileResult stageBytes(const QString &folder, const QString &name, const QByteArray &content,
                          const QString &label = {});
    FileResult stageCopy(const QString &source, const QString &folder, const QString &name, const QString &label = {});
    // folder/name, whatever its case, is removed once the staged files are in place.
    void removeOnCommit(const QString &folder, const QString &name);

    // Syncs, renames, removes, syncs the folders. On a failure the files already renamed
    // stay (each is whole) and the temporary files left are removed. With Sync::Deferred
    // (a folder nobody reads yet, exchanged afterwards) nothing is synced on Linux: the
    // caller syncs the file system once.
    enum class Sync { Now, Deferred };
    FileResult commit(Sync sync = Sync::Now);
    // commit() for files that all lie in `root` or its sub-folders, so that the folder as a
    // whole is old or new after a crash: once the staged files are on disk, a journal in
    // `root` lists every rename and removal, then they are done and the journal removed.
    // A crash in between leaves the journal for finishInterrupted().
    FileResult commitJournaled(const QString &root);

    // What finishInterrupted() found.
    struct Interrupted {
        bool found = false;    // a journal was there: a save was interrupted midway
        bool finished = false; // its renames and removals are done, the journal gone
        QString reason;        // found and not finished: why
    };
    // Completes the save a journal in `root` describes (every step can be done again), then
    // removes the journal and the temporary files left in `root` and its ico/ folder.
    static Interrupted finishInterrupted(const QString &root);
    // Removes every temporary file not yet renamed.
    void discard();

    // The label of the file a failed commit could not put in place.
    const QString &failedLabel() const { return m_failedLabel; }

    // Removes the temporary files an interrupted save left in `folder` (not below it).
    static void sweep(const QString &folder);
    static bool isTempName(const QString &fileName);

private:
    struct Staged {
        QString folder;
        QString name;
        QString temp; // empty: the target holds these bytes already
        QString label;
    };
    FileResult stage(const QString &folder, const QString &name, const QByteArray *content, const QString *source,
                     const QString &label);
    // The folders of the staged files and removals; `temps` gets the temporary files.
    QStringList touchedFolders(QStringList &temps) const;
    std::vector<std::pair<QString, QString>> writtenNames() const; // (folder, name) of each staged file

    std::vector<Staged> m_staged;
    std::vector<std::pair<QString, QString>> m_removals;
    QString m_failedLabel;
    std::vector<char> m_buffer; // comparing a target with its new bytes, reused for every file
};
