/*
 * Measures how high wrapped text will be and adds the messages up to a capped list height.
 */
#include "ECGoodsMessageViewModel.h"

#include <QFont>
#include <QFontMetricsF>

ECGoodsMessageViewModel::ECGoodsMessageViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

double ECGoodsMessageViewModel::textHeight(const QString &text, double width)
{
    if (text.isEmpty())
        return 0;
    QFont font;
    font.setPixelSize(15);
    const QFontMetricsF metrics(font);
    // The height of 1e6 is room enough not to limit the text; a width below 1 counts as 1.
    return metrics.boundingRect(QRectF(0, 0, qMax(1.0, width), 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, text).height();
}

double ECGoodsMessageViewModel::calculateTableViewHeightOfList(const QList<ECGoodsMessageModel> &list, double screenWidth)
{
    double total = 0;
    for (const ECGoodsMessageModel &message : list) {
        total += textHeight(message.value, screenWidth - 30) + kRowInsets + kHeaderHeight;
        // Text 18 high adds 98 per message: three make 294, a fourth would make 392, so 350 is
        // returned and the rest go unmeasured.
        if (total >= kMaxListHeight)
            return kMaxListHeight;
    }
    return total;
}

#include "moc_ECGoodsMessageViewModel.cpp"
