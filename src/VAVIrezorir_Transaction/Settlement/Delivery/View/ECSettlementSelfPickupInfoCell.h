#pragma once
// The picker's phone (kind 3, with its dial zone and a down arrow) or name (kind 4) row of the
// settlement's delivery module: a red dot when the field is mandatory, the title, and a text
// field. Sends {"model", "text"} up to the module when editing ends and {"model", "isTap": true}
// on a tap on the zone or the arrow. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

class QLabel;
class QLineEdit;

class ECSettlementSelfPickupInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementSelfPickupInfoCell(CellStyle style = CellStyle::Default,
                                                        const QString &reuseIdentifier = QString(),
                                                        QWidget *parent = nullptr);

    QWidget *redDot() const { return m_redDot; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *downArrowIcon() const { return m_downArrowIcon; }
    QLabel *areaLabel() const { return m_areaLabel; }
    QLineEdit *inputView() const { return m_inputView; }
    // Where the title starts: 25 with the red dot, else 15.
    int titleLabelLeadingConstraint() const { return m_titleLabelLeadingConstraint; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeViews();
    void sendUp(const QVariantMap &extra);

    QPointer<QWidget> m_redDot;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_downArrowIcon;
    QPointer<QLabel> m_areaLabel;
    QPointer<QLineEdit> m_inputView;
    int m_titleLabelLeadingConstraint = 15;
    bool m_showsZone = false;
};
