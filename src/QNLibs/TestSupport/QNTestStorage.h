#pragma once
// A data folder the app cannot write, for tests of what the user is told when saving fails,
// and a count of the notices the storage-failure channel posts. Main thread.

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace QNTestStorage {
// A folder path under `root` in which no file can be created, whoever runs the test: the folder
// is made read-only, and where that does not stop writes (root) the path runs through a plain
// file. restoreWritable(root) gives the read-only folder its rights back.
[[nodiscard]] QString unwritableFolder(const QString &root);
void restoreWritable(const QString &root);

// Counts QNStorageFailure's notices from its construction on, and keeps the last one's details.
class NoticeSpy : public QObject
{
public:
    NoticeSpy();
    int count() const { return m_count; }
    QVariantMap lastUserInfo() const { return m_last; }

private:
    int m_count = 0;
    QVariantMap m_last;
};
} // namespace QNTestStorage
