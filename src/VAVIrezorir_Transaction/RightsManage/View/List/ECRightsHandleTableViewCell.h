#pragma once
// One row of an after-sale list: the case's type and status, the goods panel (picture, title,
// custom-made text or SKU, quantity, substitute-price tag), the refund line with the
// distribution status and, when the case offers operations, their button bar, rebuilt whenever
// the row shows another case (at most four buttons, the fourth "更多"). A button tap goes up to
// the list holding the row ("cellOperationAction" with the row's status and types). Touches in
// the row's top 20 points reach nothing (the gap between rows). Heights are the record's own,
// never measured here. Built in code; owned by its table; GUI thread.

#include "ECStoreContext.h"
#include "ECRightsListStyle.h"
#include "ECRightsModel.h"
#include "ECRightsRowCell.h"

#include <QPointer>
#include <QVariant>

#include <memory>

class PZImageView;
class QLabel;
class QNGeneralButtonsView;

class ECRightsHandleTableViewCell : public ECRightsRowCell
{
    Q_OBJECT
public:
    explicit ECRightsHandleTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);
    ~ECRightsHandleTableViewCell() override;

    static ECRightsHandleTableViewCell *cellFromTableView(QNTableView *tableView);

    QString currencySign = ECStoreContext().currencySign; // of the list's store, set before the case

    std::shared_ptr<ECRightsModel> rightsModel() const { return m_rightsModel; }
    QVariant status; // the list's
    QVariant types;  // the list's

    QLabel *rightsTypeLabel() const { return m_rightsTypeLabel; }
    QLabel *rightsStyleLabel() const { return m_rightsStyleLabel; }
    PZImageView *rightsImageView() const { return m_rightsImageView; }
    QWidget *rightsGoodsView() const { return m_rightsGoodsView; }
    QLabel *rightsGoodsTitleLabel() const { return m_rightsGoodsTitleLabel; }
    QLabel *rightsGoodsDescLabel() const { return m_rightsGoodsDescLabel; }
    QLabel *rightsGoodsNumLabel() const { return m_rightsGoodsNumLabel; }
    QLabel *rightsGoodsDesLabel() const { return m_rightsGoodsDesLabel; }
    QLabel *givenLabel() const { return m_givenLabel; }
    QLabel *rightsPriceTextLabel() const { return m_rightsPriceTextLabel; }
    QLabel *rightsPriceLabel() const { return m_rightsPriceLabel; }
    QWidget *bottomView() const { return m_bottomView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // The layout values the distribution status switches.
    double rightsPriceLabelBotmCon() const { return m_rightsPriceLabelBotmCon; }
    double rightsPriceBGViewHeightCon() const { return m_rightsPriceBGViewHeightCon; }

    void dataFill(const QNBaseModelPtr &model) override;
    void createButtomView();
    void showBottomView();
    void hideBottomView();
    // Tells the list holding the row which operation was tapped.
    void buttonActionWithOperationType(qint64 operationType);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void layoutViews();

    std::shared_ptr<ECRightsModel> m_rightsModel;
    QLabel *m_rightsTypeLabel = nullptr;
    QLabel *m_rightsStyleLabel = nullptr;
    QWidget *m_rightsGoodsView = nullptr;
    PZImageView *m_rightsImageView = nullptr;
    QLabel *m_rightsGoodsTitleLabel = nullptr;
    QLabel *m_rightsGoodsDescLabel = nullptr;
    QLabel *m_rightsGoodsNumLabel = nullptr;
    QLabel *m_givenLabel = nullptr;
    QWidget *m_priceView = nullptr;
    QLabel *m_rightsGoodsDesLabel = nullptr;
    QLabel *m_rightsPriceTextLabel = nullptr;
    QLabel *m_rightsPriceLabel = nullptr;
    QWidget *m_bottomView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    double m_rightsPriceLabelBotmCon = ECRightsListStyle::kPriceBottomPlain;
    double m_rightsPriceBGViewHeightCon = ECRightsListStyle::kPriceAreaPlain;
    bool m_barInstalled = false;
};
