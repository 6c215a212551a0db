#pragma once
// The web containers' profiles: one named profile per container, made on first use, each
// serving package folders under "qnpkg://<host>/…" through its own scheme handler, and the
// wipe of a profile's web data. Owned by the application object; GUI thread.

#include <QHash>
#include <QObject>
#include <QString>

class QWebEngineProfile;

class QNContainerProfiles : public QObject
{
    Q_OBJECT
public:
    static QNContainerProfiles &shared();
    // Registers the package scheme with the engine; must run before any engine object exists.
    static void registerScheme();
    // One non-empty [A-Za-z0-9_-]+ segment: it names a folder under the app data folder.
    static bool isValidName(const QString &name);

    // The profile of `name`, made on first use; null for a bad name.
    QWebEngineProfile *profile(const QString &name);
    void serve(const QString &name, const QString &host, const QString &folder);
    void wipe(const QString &name);

    // A page of the profile came or went; the last one to go lets a pending wipe of storage run.
    void pageOpened(QWebEngineProfile *profile);
    void pageClosed(QWebEngineProfile *profile);

private:
    explicit QNContainerProfiles(QObject *parent);
    struct Entry;
    QHash<QString, Entry *> m_entries;
};
