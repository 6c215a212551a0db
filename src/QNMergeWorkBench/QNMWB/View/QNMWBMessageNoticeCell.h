#pragma once
// The latest-messages card: up to two message lines, an arrow and an unread dot. The lines are
// rebuilt on every fill. GUI thread.

#include "QNMWBCell.h"

#include "QNMWBMessageView.h"
#include "QNMWBMessageView.h"

#include <QPointer>

class QLabel;

class QNMWBMessageNoticeCell : public QNMWBCell
{
    Q_OBJECT
public:
    QNMWBMessageNoticeCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model,
                           QWidget *parent = nullptr);

    QLabel *arrowImageView() const { return m_arrow; }
    QWidget *iconView() const { return m_dot; }
    // Null while the card shows no such line.
    QNMWBMessageView *firstMessageView() const { return m_firstMessageView; }
    QNMWBMessageView *lastMessageView() const { return m_lastMessageView; }

    void setUp(const QNMWBModelPtr &model) override;

protected:
    using QNMWBCell::dataFill;
    void dataFill(const QNMWBModelPtr &model) override;
    void layoutCard() override;

private:
    QLabel *m_arrow = nullptr;
    QWidget *m_dot = nullptr;
    QPointer<QNMWBMessageView> m_firstMessageView;
    QPointer<QNMWBMessageView> m_lastMessageView;
};
