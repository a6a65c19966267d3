/*
 * Accepts a row by comparing its path with the drive root; while the root is empty no row passes.
 */
#include "platform/folder_tree_filter.h"

#include "platform/drive_roots.h"

#include <QFileSystemModel>

FolderTreeFilter::FolderTreeFilter(QFileSystemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
}

void FolderTreeFilter::setDriveRoot(const QString& root) {
    root_ = root;
    invalidateFilter();
}

bool FolderTreeFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QString path = source_->filePath(source_->index(sourceRow, 0, sourceParent));
    // The second test lets the ancestors through: a rejected row hides all below it, so without
    // "/mnt" the drive "/mnt/usb" could not be reached.
    return isUnderRoot(path, root_) || isUnderRoot(root_, path);
}
