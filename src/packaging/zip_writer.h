#pragma once

#include "document/outcome.h"

#include <functional>
#include <QString>
#include <QStringList>

// Packs a list of files into one standard zip archive, deflated.  By default
// each file is stored under its bare name, with no folder entries, no
// recursion and no encryption.
//
// The archive is written beside its final place and renamed over it only when
// it is complete, so an existing archive stays whole whatever goes wrong; a
// failure comes back with its reason.
class cZip {
public:
    // The archive to write.  A relative path is taken inside BasePath.
    const QString& ZipFile() const { return zipFile_; }
    void SetZipFile(const QString& v) { zipFile_ = v; }

    // The folder relative file specs and ZipFile are found in, and the root of
    // the folder names kept by StoreFolderNames.  Empty: the current folder.
    // The process's current folder is never changed.
    const QString& BasePath() const { return basePath_; }
    void SetBasePath(const QString& v) { basePath_ = v; }

    void AddFileSpec(const QString& path) { fileSpecs_.append(path); }
    void ClearFileSpecs() { fileSpecs_.clear(); }
    int FileSpecCount() const { return static_cast<int>(fileSpecs_.size()); }
    // Entry i, counted from 1; empty outside 1 to FileSpecCount.
    QString FileSpec(int i) const { return fileSpecs_.value(i - 1); }
    const QStringList& FileSpecs() const { return fileSpecs_; }

    // Entries keep their folders relative to BasePath instead of the bare name.
    bool StoreFolderNames() const { return storeFolderNames_; }
    void SetStoreFolderNames(bool v) { storeFolderNames_ = v; }
    // With folder names kept, each folder also gets an entry of its own.
    bool StoreDirectories() const { return storeDirectories_; }
    void SetStoreDirectories(bool v) { storeDirectories_ = v; }
    // Keeps the entries of an existing archive; a file of the same entry name
    // replaces its entry.
    bool AllowAppend() const { return allowAppend_; }
    void SetAllowAppend(bool v) { allowAppend_ = v; }

    // A listed folder stands for every file below it.
    bool RecurseSubDirs() const { return recurseSubDirs_; }
    void SetRecurseSubDirs(bool v) { recurseSubDirs_ = v; }
    // With recursion, hidden files and folders are packed too.
    bool IncludeSystemAndHiddenFiles() const { return includeSystemAndHiddenFiles_; }
    void SetIncludeSystemAndHiddenFiles(bool v) { includeSystemAndHiddenFiles_ = v; }
    // Work on the existing archive: a file joins it, or replaces its entry of
    // the same name only when the file is newer.
    bool UpdateOnlyIfNewer() const { return updateOnlyIfNewer_; }
    void SetUpdateOnlyIfNewer(bool v) { updateOnlyIfNewer_ = v; }
    // As UpdateOnlyIfNewer, but files without an entry in the archive stay out.
    bool FreshenFiles() const { return freshenFiles_; }
    void SetFreshenFiles(bool v) { freshenFiles_ = v; }

    // Options Zip refuses when set: there is no password to encrypt with, and
    // no line-end conversion is offered, since telling text files from
    // pictures by their bytes is guesswork.
    bool Encrypt() const { return encrypt_; }
    void SetEncrypt(bool v) { encrypt_ = v; }
    bool ConvertCRLFToLF() const { return convertCRLFToLF_; }
    void SetConvertCRLFToLF(bool v) { convertCRLFToLF_ = v; }
    bool ConvertLFToCRLF() const { return convertLFToCRLF_; }
    void SetConvertLFToCRLF(bool v) { convertLFToCRLF_ = v; }

    // Options without effect here: this system has no volume labels, and the
    // writer shows no messages.
    bool StoreVolumeLabel() const { return storeVolumeLabel_; }
    void SetStoreVolumeLabel(bool v) { storeVolumeLabel_ = v; }
    // 0, 1 or 2; any other value is ignored.
    int MessageLevel() const { return messageLevel_; }
    void SetMessageLevel(int v);

    // Told how far a write has got, from 0 to 1, while the archive is being
    // written.  Both hooks are called on the thread Zip runs on.
    using ProgressHook = std::function<void(double)>;
    void SetProgressHook(ProgressHook hook) { progressHook_ = std::move(hook); }
    // Asked again and again while the archive is being written; true stops
    // the write, which then fails and leaves any old archive as it was.
    using CancelHook = std::function<bool()>;
    void SetCancelHook(CancelHook hook) { cancelHook_ = std::move(hook); }

    // Writes ZipFile from the file specs.  Nothing is written when a listed
    // file is missing, when two files would get the same entry name, or when
    // an option is refused.  An empty list gives a valid empty archive.
    // FreshenFiles fails when there is no archive to freshen.
    Outcome Zip();

    // Removes the entries the file specs would be stored as from the existing
    // ZipFile.  Removing every entry leaves an empty archive.
    Outcome Delete();

    // What interrupted writes of ZipFile had left beside it (ZipFile.XXXXXX,
    // the zip library's temporary files) and the last Zip or Delete removed.
    const QStringList& LeftoversRemoved() const { return leftoversRemoved_; }

private:
    Outcome refusedOption() const;

    QString zipFile_;
    QString basePath_;
    QStringList fileSpecs_;
    QStringList leftoversRemoved_;

    bool storeFolderNames_ = false;
    bool storeDirectories_ = false;
    bool allowAppend_ = false;
    bool encrypt_ = false;
    bool convertCRLFToLF_ = false;
    bool convertLFToCRLF_ = false;
    bool recurseSubDirs_ = false;
    bool updateOnlyIfNewer_ = false;
    bool freshenFiles_ = false;
    bool includeSystemAndHiddenFiles_ = false;
    bool storeVolumeLabel_ = false;
    int messageLevel_ = 0;
    ProgressHook progressHook_;
    CancelHook cancelHook_;
};
