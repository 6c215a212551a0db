#pragma once
// The foot of one self-pickup order's section: the amount received with its freight, and one
// outlined button per operation the server offers for the order. A tapped button reports its
// operation to the delegate; a tap elsewhere on the footer reports none (the list then opens
// the order). Made anew for every section; 90 points high with operations, 40 without. GUI thread.

#include "ECOrderOpListModel.h"
#include "ECPVerificationListModel.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ECPVerificationListFooter;
class QLabel;
class QNGeneralButtonsView;

class ECPVerificationListFooterDelegate
{
public:
    virtual ~ECPVerificationListFooterDelegate() = default;
    virtual void clickFooterBtns(ECPVerificationListFooter *footer, const ECPVerificationListModelPtr &model,
                                 qint64 section, const std::optional<ECOrderOpListModel> &opModel) = 0;
};

class ECPVerificationListFooter : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeightWithOperations = 90;
    static constexpr int kHeightWithoutOperations = 40;

    explicit ECPVerificationListFooter(QWidget *parent = nullptr);
    static ECPVerificationListFooter *xibView() { return new ECPVerificationListFooter; }

    QLabel *priceLabel() const { return m_priceLabel; }
    QWidget *cellOpBGView() const { return m_cellOpBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }

    // The delegate is a page; `delegateObject` is the same object, watched so a footer that
    // outlives its page calls nobody.
    void setDelegate(ECPVerificationListFooterDelegate *delegate, QObject *delegateObject);
    ECPVerificationListFooterDelegate *delegate() const;
    ECPVerificationListModelPtr listModel() const { return m_listModel; }
    qint64 section() const { return m_section; }
    void setSection(qint64 section) { m_section = section; }
    // The sign of the amounts: the page's store's currency; set before the model.
    QString currencySign = QStringLiteral("￥");

    void setListModel(const ECPVerificationListModelPtr &model);
    // "实收款：<amount> (运费：<sign><freight>)", the amount in bold.
    void setFreightPrice(double freight, double price);
    void addGeneralButtons();
    void showDelegateSender(const std::optional<ECOrderOpListModel> &operation);
    void titleLabelAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_priceLabel = nullptr;
    QWidget *m_cellOpBGView = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    ECPVerificationListFooterDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    ECPVerificationListModelPtr m_listModel;
    qint64 m_section = 0;
    bool m_pressed = false;
};
