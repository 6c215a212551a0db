#include "ECGuideDataDescText.h"

#include "QNMarkup.h"

namespace {
const char *const kGddFace = "HelveticaNeue-CondensedBold";

QString gddMarkup(const QString &value, bool withColour)
{
    const QString text = QNMarkup::escaped(value);
    const QString open = withColour ? QStringLiteral("<font face=\"%1\" color=\"#61616a\"><b>").arg(QString::fromLatin1(kGddFace))
                                    : QStringLiteral("<font face=\"%1\"><b>").arg(QString::fromLatin1(kGddFace));
    // Only a span that opens and then closes becomes emphasis; a stray mark stays as text.
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(QLatin1String("&lt;b&gt;"), from);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1String("&lt;/b&gt;"), start + 9);
        if (end < 0)
            break;
        out += text.mid(from, start - from);
        out += open + text.mid(start + 9, end - start - 9) + QStringLiteral("</b></font>");
        from = end + 10;
    }
    out += text.mid(from);
    return out;
}
} // namespace

namespace ECGuideDataDescText {
QString displayText(const QString &value)
{
    return gddMarkup(value, true);
}

QString measuringText(const QString &value)
{
    return gddMarkup(value, false);
}
} // namespace ECGuideDataDescText
