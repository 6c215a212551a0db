#pragma once
// The personnel module's row of a known ID card: "身份证", the holder's name, the masked
// number and a switch button, which asks the module for the card list ("switchIDCardType")
// when a buyer is bound, else for the entry page ("addIDCardType"), with the row. Owned by its
// table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <QLabel>
#include <QPushButton>

class ECSettlementShowIDCardCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementShowIDCardCell(CellStyle style = CellStyle::Default,
                                                    const QString &reuseIdentifier = QString(),
                                                    QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *detailContentLabel() const { return m_detailContentLabel; }
    QPushButton *switchButton() const { return m_switchButton; }

    void handleClickSwitchButton();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_contentLabel;
    QPointer<QLabel> m_detailContentLabel;
    QPointer<QPushButton> m_switchButton;
};
