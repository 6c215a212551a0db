/*
 * Writes a small red picture to a temporary folder, builds markup strings that point at it, and
 * judges a label by its painted pixels, the count of refused loads and the text it shows. The
 * caller reads that count before the label gets its text and passes it to the check, which
 * compares it with the count at that time.
 */
#include "QNHostileMarkup.h"

#include "KeptFile.h"
#include "QNMarkupLabel.h"
#include "QNSafeTextDocument.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

QNHostileMarkup::QNHostileMarkup()
{
    if (!m_dir.isValid())
        return;
    m_path = m_dir.filePath(QStringLiteral("hostile.png"));
    QImage red(24, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // True only when encoding and writing both worked; without the file on disk, a label that
    // tried to load it would show no red either.
    m_valid = buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "PNG") && platform::KeptFile::write(m_path, png);
    m_address = QUrl::fromLocalFile(m_path).toString();
}

QList<QNHostileMarkup::Case> QNHostileMarkup::cases() const
{
    return {
        {QStringLiteral("picture by address"), QStringLiteral("<img src=\"%1\" width=\"24\" height=\"24\">").arg(m_address)},
        {QStringLiteral("picture by path"), QStringLiteral("<img src=\"%1\">").arg(m_path)},
        {QStringLiteral("table background"),
         QStringLiteral("<table background=\"%1\"><tr><td>券</td></tr></table>").arg(m_address)},
        {QStringLiteral("style background"),
         QStringLiteral("<span style=\"background-image:url(%1)\">券</span>").arg(m_address)},
        {QStringLiteral("script link"), QStringLiteral("<a href=\"javascript:alert(1)\">券</a>")},
    };
}

// The limits leave room for red changed a little by scaling or blending: (255, 0, 0) counts, (190,
// 0, 0) does not.
int QNHostileMarkup::redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++count;
        }
    }
    return count;
}

QString QNHostileMarkup::checkShownLiterally(QLabel *label, int refusedBefore, const QString &expectedText)
{
    if (!label || !label->isVisible())
        return QStringLiteral("the label is not shown");
    // The grab paints the label, so the refused count below is read after a full paint.
    if (redPixels(label->grab().toImage()) > 0)
        return QStringLiteral("the label drew the local picture");
    if (QNSafeTextDocument::refusedLoads() != refusedBefore)
        return QStringLiteral("a markup label asked for a resource");
    const auto *markup = qobject_cast<QNMarkupLabel *>(label);
    // A plain QLabel must be set to PlainText; Qt's default, AutoText, would let it guess that the
    // text is markup.
    if (!markup && label->textFormat() != Qt::PlainText)
        return QStringLiteral("a plain label reads markup");
    const QString shown = markup ? markup->shownText() : label->text();
    if (!shown.contains(expectedText))
        return QStringLiteral("shown \"%1\", not \"%2\"").arg(shown, expectedText);
    return QString();
}
