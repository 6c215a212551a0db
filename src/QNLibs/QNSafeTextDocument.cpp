#include "QNSafeTextDocument.h"

#include <QImage>
#include <QVariant>

std::atomic<int> QNSafeTextDocument::s_refused{0};

QNSafeTextDocument::QNSafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
    setDocumentMargin(0);
}

int QNSafeTextDocument::refusedLoads()
{
    return s_refused.load();
}

QVariant QNSafeTextDocument::loadResource(int type, const QUrl &name)
{
    // The base class would read local and qrc files (and ask the parent object); markup shown
    // here is never allowed to reach the device's files or the network. A picture gets an empty
    // one: with no answer at all, the picture handler would read the named file itself.
    Q_UNUSED(name);
    ++s_refused;
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QVariant();
}
