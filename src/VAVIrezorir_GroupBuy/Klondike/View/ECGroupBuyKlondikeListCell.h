#pragma once
// One row of the solitaire list: the activity's name and the server's state text, a countdown
// strip for solitaires in progress (to the end, orange) or not started (to the start, pale
// blue), the goods picture strip with the expected earnings, the solitaire's number with a copy
// control, and the bar of the operations the server offers, in reverse server order. A tap on
// a button, or the countdown's end, goes to the delegate with the row's model. The row's height
// follows its flags and is kept in the model. Every text is plain. Owned by its table; GUI
// thread.

#include "ECGroupBuyKlondikeListModel.h"
#include "QNBaseTableViewCell.h"
#include "QNGeneralButtonsModel.h"
#include "QNIndexPath.h"

#include <QPointer>

class ECGroupBuyActivityImages;
class ECGroupBuyKlondikeListCell;
class QNGeneralButtonsView;
class QNTimeCountDown;
class QLabel;
class QPushButton;

class ECGroupBuyKlondikeListCellDelegate
{
public:
    virtual ~ECGroupBuyKlondikeListCellDelegate() = default;
    virtual void klondikeListCell(ECGroupBuyKlondikeListCell *cell, const ECGroupBuyKlondikeListModelPtr &model,
                                  const QNIndexPath &indexPath, bool isTimeDownOver, quint64 operationType) = 0;
};

class ECGroupBuyKlondikeListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kCountDownHeight = 25;
    static constexpr int kOpBtnsHeight = 50;

    explicit ECGroupBuyKlondikeListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);
    ~ECGroupBuyKlondikeListCell() override;

    // The height of a row with these flags.
    static double heightFor(bool isActive, bool isBtns);
    // The bar's buttons of a row's operations, in the order the bar receives them.
    static QList<QNGeneralButtonsModel> buttonModels(const QList<ECGroupBuyOperationModel> &operations);
    // "距开始 1天2小时03分04秒" and its form counting to the end.
    static QString countDownText(bool toStart, qint64 day, qint64 hour, qint64 minute, qint64 second);

    bool isPrice() const { return m_isPrice; }
    void setIsPrice(bool isPrice);
    bool isActive() const { return m_isActive; }
    void setIsActive(bool isActive);
    bool isBtns() const { return m_isBtns; }
    void setIsBtns(bool isBtns);
    QNIndexPath indexPath;
    ECGroupBuyKlondikeListCellDelegate *delegate = nullptr;
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }

    QLabel *cellTitlelabel() const { return m_cellTitlelabel; }
    QLabel *cellStateLabel() const { return m_cellStateLabel; }
    QWidget *cellCountDownBGView() const { return m_cellCountDownBGView; }
    QLabel *cellCountDownTimeLabel() const { return m_cellCountDownTimeLabel; }
    QLabel *cellCountDownStateLabel() const { return m_cellCountDownStateLabel; }
    QWidget *cellOpBtnsBGView() const { return m_cellOpBtnsBGView; }
    QLabel *cellOrderNOLabel() const { return m_cellOrderNOLabel; }
    QPushButton *copyButton() const { return m_copyButton; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    ECGroupBuyActivityImages *imageViews() const { return m_imageViews; }
    QNTimeCountDown *timeCountDown() const { return m_timeCountDown; }
    ECGroupBuyKlondikeListModelPtr model() const { return m_model; }
    // The strip's background colour as "RRGGBB", for the rows' tests.
    QString countDownBackground() const { return m_countDownBackground; }

signals:
    // The copy control's tap with the row's number.
    void copyGrouponId(const QString &grouponId);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startCountDown();
    void buildButtons();
    void place();

    bool m_isPrice = false;
    bool m_isActive = false;
    bool m_isBtns = false;
    QString m_currencySign;
    QString m_countDownBackground;
    QWidget *m_card = nullptr;
    QLabel *m_cellTitlelabel = nullptr;
    QLabel *m_cellStateLabel = nullptr;
    QWidget *m_cellCountDownBGView = nullptr;
    QLabel *m_cellCountDownTimeLabel = nullptr;
    QLabel *m_cellCountDownStateLabel = nullptr;
    QWidget *m_cellImagesBGView = nullptr;
    QWidget *m_cellOpBtnsBGView = nullptr;
    QLabel *m_cellOrderNOLabel = nullptr;
    QPushButton *m_copyButton = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    QNTimeCountDown *m_timeCountDown = nullptr;
    ECGroupBuyActivityImages *m_imageViews = nullptr;
    ECGroupBuyKlondikeListModelPtr m_model;
};
