#pragma once
// The price pop-up of one new-retail SKU: laid over the whole window on a dimmed backdrop, it
// shows the merchant's unified price and the advised range, takes the new store price in a field
// that filters every keystroke into a valid money text, enables "保存" only while the price lies
// inside the advised range, and sends the change. After a successful change the shared row holds
// the new price, the opener's block reloads it and the pop-up closes; after a failure it stays
// with the typed price. GUI thread; the window holds it while it is shown, and it deletes itself
// when closed.

#include "ECNRGoodsDetailScellModel.h"
#include "ECNRGoodsStockUpdateViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class ECNRGoodsEditPriceController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kCancelTag = 100;
    static constexpr int kSaveTag = 101;

    using UpdateBlock = std::function<void(const ECNRGoodsDetailScellModelPtr &model, qint64 section)>;

    Q_INVOKABLE explicit ECNRGoodsEditPriceController(QWidget *parent = nullptr);
    ~ECNRGoodsEditPriceController() override;

    const ECNRGoodsDetailScellModelPtr &scellModel() const { return m_scellModel; }
    void setScellModel(const ECNRGoodsDetailScellModelPtr &model) { m_scellModel = model; }
    qint64 section = 0;
    // The page's store's currency sign, shown before the price; set before the pop-up shows.
    QString currencySign = QStringLiteral("￥");
    UpdateBlock updatePriceStockBlock;

    ECNRGoodsStockUpdateViewModel *viewModel();

    // Lays the pop-up over the key window, without animation; the field takes the keyboard.
    void show();
    void updateUI();
    void btnAction(int tag);
    void confirmAction();
    void textFieldChanged(const QString &text);
    void resetPrice();
    // Closes without animation and deletes the pop-up.
    void dismiss();

    QPointer<QLabel> unifiedPriceLabel;
    QPointer<QLabel> rangePriceTitleLabel;
    QPointer<QLabel> rangePriceLabel;
    QPointer<QLabel> moneySymbolLabel;
    QPointer<QLineEdit> textField;
    QPointer<QPushButton> saveBtn;
    QPointer<QPushButton> cancelBtn;
    QWidget *card() const { return m_card; }

protected:
    void viewDidLoad() override;
    void viewDidAppear();
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutOverWindow();

    ECNRGoodsDetailScellModelPtr m_scellModel;
    std::unique_ptr<ECNRGoodsStockUpdateViewModel> m_viewModel;
    QWidget *m_card = nullptr;
    bool m_closing = false;
};
