#pragma once
// The amount input under each editable goods line, the invoice-tax row and the freight row of
// the price edit: raise / reduce buttons, the amount field (currency sign in front) and, for
// freight and tax, a button that takes the whole amount off. It checks every keystroke, keeps a
// reduction within what was paid (and the freight above the distribution goods' freight), and
// when editing ends stores the signed change in the line or the order and tells its delegate.
// Everything it shows is read back from the stored change, so a new input (the table makes one
// each time it needs it) shows what was entered before. Owned by its table; GUI thread.

#include "ECOrderModel.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ECOrderEditPriceFooterView;
class QLineEdit;
class QPushButton;

using ECOrderModelPtr = std::shared_ptr<ECOrderModel>;
using ECOrderGoodsModelPtr = std::shared_ptr<ECOrderGoodsModel>;

class ECOrderEditPriceFooterViewDelegate
{
public:
    virtual ~ECOrderEditPriceFooterViewDelegate() = default;
    // A change was stored in the model.
    virtual void orderEditPriceFooterView(ECOrderEditPriceFooterView *view) = 0;
};

class ECOrderEditPriceFooterView : public QWidget
{
    Q_OBJECT
public:
    enum ViewType : quint64 { GoodsLine = 0, Freight = 1, InvoiceTax = 2 };
    enum EditPriceType : quint64 { NoDirection = 0, Raise = 1, Reduce = 2 };
    static constexpr int kAddTag = 100;
    static constexpr int kMinusTag = 101;
    static constexpr int kFreeTag = 102;

    // The amounts show after `currencySign`, the page's store's.
    explicit ECOrderEditPriceFooterView(const QString &currencySign, QWidget *parent = nullptr);
    ~ECOrderEditPriceFooterView() override;
    // A new input as loaded: free button hidden, the field at the sign and "0.00".
    static ECOrderEditPriceFooterView *xibView(const QString &currencySign, QWidget *parent = nullptr);

    // Weak: `delegateObject` tracks the delegate's lifetime.
    void setDelegate(ECOrderEditPriceFooterViewDelegate *delegate, QObject *delegateObject);
    void setSection(qint64 section) { m_section = section; }
    qint64 section() const { return m_section; }
    // Called in this order by the page: free button, kind, then the model.
    void setIsShowFreeFreight(bool show);
    void setViewType(quint64 type);
    void setOrderModel(const ECOrderModelPtr &order);
    void setGoodsModel(const ECOrderGoodsModelPtr &goods);

    bool isShowFreeFreight() const { return m_isShowFreeFreight; }
    quint64 viewType() const { return m_viewType; }
    quint64 editPriceType() const { return m_editPriceType; }
    double maxPrice() const { return m_maxPrice; }
    double distributionGoodsFrice() const { return m_distributionGoodsFrice; }
    bool hasDistribution() const { return m_hasDistribution; }
    QString olrPrice() const { return m_olrPrice; }
    int freeFreightCon() const { return m_freeFreightCon; }
    int editPriceRitCon() const { return m_editPriceRitCon; }

    QPushButton *minusButtom() const { return m_minusButtom; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *freeFreightBtn() const { return m_freeFreightBtn; }
    QLineEdit *textFiled() const { return m_textFiled; }
    bool isMinusSelected() const { return m_minusSelected; }
    bool isAddSelected() const { return m_addSelected; }

    void buttonAction(int tag);
    void textFieldChanged();
    void textFieldWillEdit();
    void textFieldDidEndEdit();
    // Corrects the field when a reduction goes beyond what may be taken off; true when it did.
    bool isOutMisMonery();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString sign() const;
    QString removeMoney(const QString &text) const;
    qint64 amountCents() const;
    qint64 capCents() const;
    void showStoredValue(const QString &stored);
    void setFieldColor();
    void defaultButton(QPushButton *button, bool isSelect);
    void setSelected(QPushButton *button, bool selected);
    void updateFreeButton();
    bool validateMoney(const QString &text);
    void toast(const QString &message) const;
    void layoutViews();

    ECOrderEditPriceFooterViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    qint64 m_section = 0;
    bool m_isShowFreeFreight = false;
    quint64 m_viewType = GoodsLine;
    ECOrderGoodsModelPtr m_goodsModel;
    ECOrderModelPtr m_orderModel;
    quint64 m_editPriceType = NoDirection;
    double m_maxPrice = 0;
    double m_distributionGoodsFrice = 0;
    bool m_hasDistribution = false;
    QString m_olrPrice;
    QString m_currencySign;
    bool m_minusSelected = false;
    bool m_addSelected = false;
    int m_freeFreightCon = 0;
    int m_editPriceRitCon = 10;

    QPushButton *m_minusButtom = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_freeFreightBtn = nullptr;
    QLineEdit *m_textFiled = nullptr;
};
