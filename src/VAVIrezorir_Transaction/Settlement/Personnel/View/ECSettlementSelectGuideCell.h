#pragma once
// One guide of the guide picker and search: the selection mark, the name (the searched text
// in it coloured), the job number ("- -" without one) and the phone, in a row 70 high. The row's
// tap belongs to its page. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <QAbstractButton>
#include <QLabel>

#include "QNMarkupLabel.h"

class ECSettlementSelectGuideCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementSelectGuideCell(CellStyle style = CellStyle::Default,
                                                     const QString &reuseIdentifier = QString(),
                                                     QWidget *parent = nullptr);

    QAbstractButton *selectButton() const { return m_selectButton; }
    QNMarkupLabel *guideNameLabel() const { return m_guideNameLabel; }
    QLabel *guideNumberLabel() const { return m_guideNumberLabel; }
    QLabel *guidePhone() const { return m_guidePhone; }

    // The text whose first occurrence in the name is coloured; set before the record.
    QString searchKey;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QPointer<QAbstractButton> m_selectButton;
    QPointer<QNMarkupLabel> m_guideNameLabel;
    QPointer<QLabel> m_guideNumberLabel;
    QPointer<QLabel> m_guidePhone;
};
