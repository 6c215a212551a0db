#pragma once
// A text document that loads nothing: pictures, backgrounds and style sheets its markup names
// (local files, resources or remote addresses) are never read, whatever slipped past the
// sanitiser. Resources the app adds itself (addResource) still draw. Every markup label draws
// through one of these. refusedLoads() counts the refused requests of the process, so tests
// can see that a rendering asked for nothing. Thread of its owner, like any QTextDocument.

#include <QTextDocument>

#include <atomic>

class QNSafeTextDocument : public QTextDocument
{
public:
    explicit QNSafeTextDocument(QObject *parent = nullptr);

    static int refusedLoads();

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    static std::atomic<int> s_refused;
};
