#pragma once
// One row of the task information card: the label in bold 12-point 61616A at a fixed place on
// the left, the text in 12-point 8A8A8F beside it on as many lines as it needs (its height sizes
// the row). Both are shown as plain text. GUI thread; owned by the card's table.

#include "QNBaseTableViewCell.h"

#include <QVariantMap>

class QLabel;

class ECTipInfoPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTipInfoPopCell(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QVariantMap dict() const { return m_dict; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

    // The row's height for `value` at the card's width.
    static double heightForRow(const QString &value, int cardWidth);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QVariantMap m_dict;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
