#pragma once
// The gift summary row: "赠品（已选）" or "赠品（未选）" with its select button, then one line per
// gift (title and "X<count>"), rebuilt on every fill. The select button reports the row to the
// page that owns it. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QList>

class QLabel;
class QPushButton;

class ECOpenBillShoppingCartFooterCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartFooterCell(CellStyle style = CellStyle::Default,
                                                          const QString &reuseIdentifier = QString(),
                                                          QWidget *parent = nullptr);

    QWidget *selectAreaView() const { return m_selectAreaView; }
    QLabel *leftTitle() const { return m_leftTitle; }
    QPushButton *selectBtn() const { return m_selectBtn; }
    QWidget *containerView() const { return m_containerView; }
    QString selectImageName() const { return m_selectImageName; }
    // The gift lines now shown: title and count label of each gift, in order.
    QList<QLabel *> giftTitleLabels() const { return m_giftTitles; }
    QList<QLabel *> giftCountLabels() const { return m_giftCounts; }
    // The row's height at its width: the select area, the gift lines and the 10 below the last.
    int fittedHeight() const;

    void handleClickSelectBtnAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QWidget *m_selectAreaView = nullptr;
    QLabel *m_leftTitle = nullptr;
    QPushButton *m_selectBtn = nullptr;
    QWidget *m_containerView = nullptr;
    QString m_selectImageName;
    QList<QLabel *> m_giftTitles;
    QList<QLabel *> m_giftCounts;
};
