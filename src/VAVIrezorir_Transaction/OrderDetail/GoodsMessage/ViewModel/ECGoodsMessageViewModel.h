#pragma once
// The goods-message sheet's state: its own copy of the line's messages and the height their
// list takes (each message's text in the 15-point system font over the screen width less 30,
// plus 30 for the row's insets and 50 for its caption; never above 350, beyond which the list
// scrolls). Owned by its sheet; GUI thread.

#include "ECGoodsMessageModel.h"
#include "QNBaseViewModel.h"

#include <QList>

class ECGoodsMessageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr double kMaxListHeight = 350;
    static constexpr double kRowInsets = 30;
    static constexpr double kHeaderHeight = 50;

    explicit ECGoodsMessageViewModel(QObject *parent = nullptr);

    QList<ECGoodsMessageModel> messages;

    static double calculateTableViewHeightOfList(const QList<ECGoodsMessageModel> &list, double screenWidth);
    // The height of `text` laid out over several lines within `width`.
    static double textHeight(const QString &text, double width);
};
