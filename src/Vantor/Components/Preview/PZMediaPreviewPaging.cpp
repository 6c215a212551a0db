/*
 * Decides from plain strings and numbers what the preview shows. Both media tests read the
 * extension through pathExtension, which looks at the URL's path alone, so a query or fragment
 * after the file name has no effect on them.
 */
#include "PZMediaPreviewPaging.h"

#include <QFileInfo>
#include <QUrl>
#include <cmath>

QStringList PZMediaPreviewPaging::videoSuffixs()
{
    return {QStringLiteral("mov"),  QStringLiteral("mp4"),  QStringLiteral("rmvb"),  QStringLiteral("rm"),
            QStringLiteral("flv"),  QStringLiteral("avi"),  QStringLiteral("3gp"),   QStringLiteral("wmv"),
            QStringLiteral("mpeg1"), QStringLiteral("mpeg2"), QStringLiteral("mpeg4(mp4)"), QStringLiteral("asf"),
            QStringLiteral("swf"),  QStringLiteral("vob"),  QStringLiteral("dat"),   QStringLiteral("m4v"),
            QStringLiteral("f4v"),  QStringLiteral("mkv"),  QStringLiteral("mts"),   QStringLiteral("ts")};
}

QString PZMediaPreviewPaging::pathExtension(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid())
        return {};
    const QString name = QFileInfo(url.path()).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot counts as part of the name, so ".gif" has no extension; "a.tar.gif" gives
    // "gif" and "clip." gives an empty string.
    return dot <= 0 ? QString() : name.mid(dot + 1);
}

bool PZMediaPreviewPaging::isVideo(const QString &address, const QStringList &videoSuffixs)
{
    const QString extension = pathExtension(address);
    return !extension.isEmpty() && videoSuffixs.contains(extension, Qt::CaseSensitive);
}

bool PZMediaPreviewPaging::isGif(const QString &address) { return pathExtension(address).toLower() == QLatin1String("gif"); }

QString PZMediaPreviewPaging::counterText(int index, qsizetype count)
{
    return QStringLiteral("%1 / %2").arg(index + 1).arg(count);
}

std::optional<int> PZMediaPreviewPaging::pageAt(double offsetX, double pageWidth, qsizetype count)
{
    // Written as a negation so that a NaN width is turned away too.
    if (!(pageWidth > 0))
        return std::nullopt;
    // With a width of 400, offset 199 gives 399 / 400, page 0, and offset 250 gives 450 / 400,
    // page 1. Offset -250 gives -0.125, which truncates to page 0; -600 gives -1 and no page.
    const double page = std::trunc((offsetX + pageWidth * 0.5) / pageWidth);
    if (page < 0 || page >= double(count))
        return std::nullopt;
    return int(page);
}
