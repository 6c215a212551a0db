#pragma once
// The row of the settlement's choice lists: a coupon on the coupon page or a stored-value card
// in the card sheet. It only displays; the list that holds it handles taps. Setting a model
// shows a coupon or a card by the model's type; anything else leaves the row as it was.
// Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class ECCartSession;

class QLabel;
struct ECOBCouponListModel;
struct ECOBStoreValueCardModel;

class ECSettlementCouponCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // One run of the value text: its characters, pixel size and whether it uses the number face.
    struct ValueRun
    {
        QString text;
        double size = 0;
        bool numberFace = false;
        friend bool operator==(const ValueRun &, const ValueRun &) = default;
    };
    // The value text V (an amount without currency) with the currency name, split into runs.
    static QList<ValueRun> valueRuns(const QString &value, const QString &currencyName);

    explicit ECSettlementCouponCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    // A coupon or a stored-value card; any other value leaves the row unchanged.
    void setModel(const QVariant &model);
    void configCouponCellWithData(const ECOBCouponListModel &coupon);
    void configStoreCardCellWithData(const ECOBStoreValueCardModel &card);
    // The billing whose coupons and cards the row shows: amounts name its currency (none: the
    // app's). Set before the model.
    void setCartSession(std::shared_ptr<ECCartSession> session) { m_cartSession = std::move(session); }

    bool isShowTickTag() const { return m_isShowTickTag; }
    void setIsShowTickTag(bool show);

    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *iconImageView() const { return m_iconImageView; }
    QLabel *conditionLabel() const { return m_conditionLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *rightTagLabel() const { return m_rightTagLabel; }
    QLabel *tickTag() const { return m_tickTag; }
    QWidget *bottomView() const { return m_bottomView; }
    QLabel *unableReasonLabel() const { return m_unableReasonLabel; }

    // What the value shows, run by run, and its colour; the name of the tick or voucher picture.
    const QList<ValueRun> &amountRuns() const { return m_amountRuns; }
    QColor valueColor() const { return m_valueColor; }
    QString tickImageName() const { return m_tickImageName; }
    QString iconImageName() const { return m_iconImageName; }
    bool isSelectedEntry() const { return m_selected; }
    bool isUsableLook() const { return m_usable; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void placeViews();
    void showValue(const QList<ValueRun> &runs);
    void applyTag(bool selected, const QString &text, double opacity);
    void applyColours(bool usable);
    void applyTick();

    QLabel *m_amountLabel = nullptr;
    QLabel *m_iconImageView = nullptr;
    QLabel *m_conditionLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_rightTagLabel = nullptr;
    QLabel *m_tickTag = nullptr;
    QWidget *m_card = nullptr;
    QWidget *m_bottomView = nullptr;
    QLabel *m_unableReasonLabel = nullptr;
    QList<ValueRun> m_amountRuns;
    QColor m_valueColor;
    QString m_tickImageName;
    QString m_iconImageName;
    bool m_isShowTickTag = false;
    bool m_selected = false;
    bool m_usable = true;
    std::shared_ptr<ECCartSession> m_cartSession;
};
