#include "ECOrderOpButtonsStrip.h"

#include "ECTSPublicStyle.h"
#include "QNGeneralButtonsView.h"

#include <QWidget>

namespace {
// The bar's look taken from the models.
constexpr qint64 kOpStripOwnColours = 4;
constexpr qint64 kOpStripBarStyle = 1;
} // namespace

QNGeneralButtonsView *ECOrderOpButtonsStrip::make(QWidget *parent, int height,
                                                  const QList<ECOrderOpListModel> &operations, Tapped tapped)
{
    if (operations.isEmpty())
        return nullptr;
    const QColor main = ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId);
    const QColor white = ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId);
    QList<QNGeneralButtonsModel> models;
    models.reserve(operations.size());
    for (qsizetype i = 0; i < operations.size(); ++i) {
        QNGeneralButtonsModel model;
        model.generalButtonType = kOpStripOwnColours;
        model.title = operations.at(i).name;
        model.titleColor = main;
        model.boderColor = main;
        model.backgroundColor = white;
        // The operation's place in the list: the tapped button or "更多" entry names the very
        // operation it shows, whatever order the bar lays them out in.
        model.operationType = QString::number(i);
        models.append(model);
    }
    auto *strip = new QNGeneralButtonsView(QRect(0, 0, parent->width(), height), kOpStripBarStyle, models, parent);
    strip->setObjectName(QStringLiteral("footerButtonsView"));
    strip->setActionBlock([operations, tapped = std::move(tapped)](qint64, const QNGeneralButtonsModel &button) {
        bool ok = false;
        const qsizetype position = button.operationType.toLongLong(&ok);
        if (!ok || position < 0 || position >= operations.size() || !tapped)
            return;
        tapped(operations.at(position));
    });
    strip->show();
    return strip;
}
