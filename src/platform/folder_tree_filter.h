#pragma once

#include <QSortFilterProxyModel>

class QFileSystemModel;

// Narrows a file system model to one drive: the drive's root folder, the
// folders under it, and the folders above it (which the tree does not show,
// its root index being the drive root's parent).
class FolderTreeFilter : public QSortFilterProxyModel {
public:
    explicit FolderTreeFilter(QFileSystemModel* source, QObject* parent = nullptr);

    void setDriveRoot(const QString& root);
    const QString& driveRoot() const { return root_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QFileSystemModel* source_;
    QString root_;
};
