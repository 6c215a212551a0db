#pragma once
// One order line on the merchant-started refund page: the goods (check mark, picture, title,
// quantity bought, price), and for a selected line its earlier refunds, the after-sale type row,
// the quantity row and the refund amount with the server's explanation. The cell edits its line
// (the page's and the view model's same object) while the merchant types, keeping the quantity
// within the server's bounds and the amount a number of at most two decimals not above the
// line's largest refund, and tells its delegate when an edit ended so the page recalculates.
// Server texts are shown as plain text. GUI thread; owned by its table, reused.

#include "ECStoreContext.h"
#include "ECRightsMLRightsItemModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class PZImageView;
class ECRightsMerchantsLaunchedRightsCell;

// What the cell tells its page. All optional.
class ECRightsMerchantsLaunchedRightsCellDelegate
{
public:
    virtual ~ECRightsMerchantsLaunchedRightsCellDelegate() = default;
    // The goods area was tapped.
    virtual void clickCell(ECRightsMerchantsLaunchedRightsCell *, QWidget *) {}
    // The type row of a selected line was tapped.
    virtual void rightsCellTypeAction(ECRightsMerchantsLaunchedRightsCell *, const ECRightsMLRightsItemPtr &) {}
    // A quantity or amount edit ended (none: the page itself asks).
    virtual void rightsCellDidEndEditApplyAmount(ECRightsMerchantsLaunchedRightsCell *) {}
};

class ECRightsMerchantsLaunchedRightsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRightsMerchantsLaunchedRightsCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    ECRightsMerchantsLaunchedRightsCellDelegate *delegate = nullptr;
    // The last accepted amount text and quantity of the edit under way.
    QString olrPrice;
    qint64 oldRightsSkuNum = 0;

    ECRightsMLRightsItemPtr line() const;
    // The height of the cell showing `line` at `width`.
    static double heightFor(const ECRightsMLRightsItemModel &line, int width);

    // Views.
    QLabel *cellCheckImageView() const { return m_check; }
    PZImageView *cellImageView() const { return m_image; }
    QLabel *cellTitleLabel() const { return m_title; }
    QLabel *cellCountLabel() const { return m_count; }
    QLabel *cellGoodsMoneyLabel() const { return m_price; }
    QWidget *goodsView() const { return m_goodsView; }
    QLabel *cellGoodsFeeLabel() const { return m_fee; }
    QWidget *cellRightsTypeTopLine() const { return m_typeTopLine; }
    QWidget *rightsTypeView() const { return m_typeView; }
    QLabel *cellRightsTypeLabel() const { return m_typeLabel; }
    QWidget *returnGoodsView() const { return m_returnView; }
    QLabel *returnGoodsLabel() const { return m_returnLabel; }
    QLineEdit *returnNumTextField() const { return m_numField; }
    QWidget *textFieldTouchView() const { return m_touchView; }
    QLabel *cellMoneyTitlelabel() const { return m_moneyTitle; }
    QLineEdit *cellMoneyTextField() const { return m_moneyField; }
    QLabel *cellMoneyDesLabel() const { return m_moneyDes; }

    // Actions.
    void checkBox(QWidget *tapped);
    void typeAction();
    void textFiledTapAction();
    bool hasSelectGoods();
    // The sign of the page's store, set before the line is filled.
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    QString currencySignStr() const;
    QString removeMoney(const QString &text) const;
    // A lone "0" becomes "0.", a leading "." gets a "0" in front.
    static QString reSetMoney(const QString &text);
    // Whether `text` may stand as an amount of the line (toasts the bound it breaks).
    bool validateMoney(const QString &text);
    void setTextFiledValue(const QString &text);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutViews();
    void numberChanged(const QString &text);
    void moneyChanged(const QString &text);
    bool textFieldShouldBeginEditing(QLineEdit *field);
    void textFieldWillEdit();
    void textFieldDidEndEdit();
    void textFieldDidEndEditing();
    static void toast(const QString &message);

    QWidget *m_goodsView = nullptr;
    QLabel *m_check = nullptr;
    PZImageView *m_image = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_price = nullptr;
    QLabel *m_fee = nullptr;
    QWidget *m_typeTopLine = nullptr;
    QWidget *m_typeView = nullptr;
    QLabel *m_typeTitle = nullptr;
    QLabel *m_typeLabel = nullptr;
    QWidget *m_returnView = nullptr;
    QLabel *m_returnLabel = nullptr;
    QLineEdit *m_numField = nullptr;
    QWidget *m_touchView = nullptr;
    QLabel *m_moneyTitle = nullptr;
    QWidget *m_moneyLine = nullptr;
    QLineEdit *m_moneyField = nullptr;
    QString m_currencySign = ECStoreContext().currencySign;
    QLabel *m_moneyDes = nullptr;
    bool m_filling = false;
};
