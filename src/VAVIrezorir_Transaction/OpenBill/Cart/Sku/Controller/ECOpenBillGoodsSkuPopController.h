#pragma once
// The SKU choice of a goods with several SKUs: a sheet at the bottom over a dimmed window with
// the goods' (or the chosen SKU's) image, name, price and stock, one row of values per
// attribute, and a bottom button. Add mode (from the goods add road) has a quantity stepper and
// adds the chosen SKU through the cart service, closing once the cart took it; confirm mode (from
// the suit pages) hands the chosen SKU and its value texts back. Both refuse an incomplete
// choice. Every close runs filterWillDisappear. A pop-up over the key window's page; deleted
// after it closes. GUI thread.

#include "ECModalPresentationViewController.h"
#include "ECOpenBillGoodsSkuPopViewModel.h"
#include "ECSkuSelectSumModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class PZImageView;
class ECGoodsStepper;
class ECSelectSkuCell;
class ECOpenBillSheetSlide;

class ECOpenBillGoodsSkuPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using ClickButtonBlock = std::function<void(const ECSkuSelectSkuValueVosModel &sku, const QStringList &values)>;

    // Add mode.
    static ECOpenBillGoodsSkuPopController *
    loadECOpenBillGoodsSkuPopControllerWithSkuModel(std::shared_ptr<ECSkuSelectSumModel> skuModel, qint64 goodsId,
                                                    std::function<void()> filterWillDisappearBlock);
    // Confirm mode: the button reads "确定" and hands the choice back.
    static ECOpenBillGoodsSkuPopController *loadSkuPopControllerWithSkuModel(const ECSkuSelectSumModel &skuModel,
                                                                             ClickButtonBlock clickButtonBlock);

    // Runs filterWillDisappear, then closes.
    void dismissWithCompletion(Completion completion) override;

    bool isOnlySelected() const { return m_isOnlySelected; }
    ECOpenBillGoodsSkuPopViewModel *viewModel() const { return m_viewModel.get(); }
    QWidget *skuView() const { return m_skuView; }
    ECOpenBillSheetSlide *sheetSlide() const { return m_sheetSlide; }
    double keyboardLift() const { return m_keyboardLift; }
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QLabel *goodsName() const { return m_goodsName; }
    QLabel *goodsPrice() const { return m_goodsPrice; }
    QLabel *stockNumLabel() const { return m_stockNumLabel; }
    QPushButton *bottomBtn() const { return m_bottomBtn; }
    ECGoodsStepper *stepperView() const { return m_stepperView; }
    QList<ECSelectSkuCell *> rows() const { return m_rows; }
    // The image address the head shows now.
    QString headImageUrl() const { return m_headImageUrl; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    explicit ECOpenBillGoodsSkuPopController(QWidget *parent = nullptr);
    void setupModel(std::shared_ptr<ECSkuSelectSumModel> skuModel, qint64 goodsId, bool onlySelected);
    void settingDatas();
    void defautlSettings();
    void reloadDatasWithInfosModel(qsizetype rowIndex, qsizetype valueIndex);
    void addCartEvent();
    void placeViews();
    void liftSheetTo(double lift, double duration);

    std::unique_ptr<ECOpenBillGoodsSkuPopViewModel> m_viewModel;
    std::function<void()> m_filterWillDisappear;
    ClickButtonBlock m_didClickBtnBlock;
    bool m_isOnlySelected = false;
    bool m_adding = false;
    QString m_headImageUrl;
    QWidget *m_skuView = nullptr;
    ECOpenBillSheetSlide *m_sheetSlide = nullptr;
    double m_keyboardLift = 0; // how far the keyboard has pushed the sheet up
    QNLatestRequest m_keyboardRequests;
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_goodsName = nullptr;
    QLabel *m_goodsPrice = nullptr;
    QLabel *m_stockNumLabel = nullptr;
    QScrollArea *m_tableView = nullptr;
    QWidget *m_rowsHost = nullptr;
    QList<ECSelectSkuCell *> m_rows;
    QWidget *m_footerView = nullptr;
    ECGoodsStepper *m_stepperView = nullptr;
    QPushButton *m_bottomBtn = nullptr;
};
