#include "ECGuideDataDescText.h"

namespace {
const char *const kGddFace = "HelveticaNeue-CondensedBold";

QString gddMarkup(const QString &value, bool withColour)
{
    // Bold stays inside the font tag: the condensed bold face is not installed everywhere.
    const QString open = withColour ? QStringLiteral("<font face=\"%1\" color=\"#61616a\"><b>").arg(QString::fromLatin1(kGddFace))
                                    : QStringLiteral("<font face=\"%1\"><b>").arg(QString::fromLatin1(kGddFace));
    QString out = value;
    out.replace(QLatin1String("<b>"), open);
    out.replace(QLatin1String("</b>"), QStringLiteral("</b></font>"));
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

QNMarkup::Rules rules()
{
    QNMarkup::Rules allowed = QNMarkup::simpleRules();
    allowed.tags.insert(QStringLiteral("i"), {});
    allowed.tags.insert(QStringLiteral("u"), {});
    return allowed;
}
} // namespace ECGuideDataDescText
