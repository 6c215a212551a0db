#pragma once
// The typed entry of a customer's pickup code or the pickup person's phone number ("手动核销"):
// the field (regrouped in blocks of four as it is typed, at most 25 code characters) with its
// scan button, and the two searches "提货码查询" and "手机号查询". Either searches the pickup
// person's open orders with the text without spaces (a phone number must be a mobile number);
// the orders found open the customer order page, nothing found or a failure shows the
// one-button alert "我知道了". A text starting with "HB" is searched like any code. Opened by class
// name (the router, with "aggregation" from the aggregated scan; the scan page's "手动核销").
// GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECEditGateTextField;
class ECPVerificationCheckViewModel;
class QPushButton;

class ECPVerificationManualController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool aggregation READ aggregation WRITE setAggregation)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<bool> aggregation;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECPVerificationManualController(QWidget *parent = nullptr);
    ~ECPVerificationManualController() override;

    ECPVerificationCheckViewModel *viewModel();
    ECEditGateTextField *textField() const { return m_textField; }
    QPushButton *codeButton() const { return m_codeButton; }
    QPushButton *phoneButton() const { return m_phoneButton; }
    QPushButton *scanButton() const { return m_scanButton; }

    // Opened from the aggregated scan: the scan button then puts the scan page in this page's place.
    bool aggregation() const { return m_aggregation; }
    void setAggregation(bool aggregation) { m_aggregation = aggregation; }

    void goodsCodePickup();
    void phoneNumberPickup();
    void scanBtnAction();
    // Searches the field's text (read from the field itself) as a phone number or a code.
    void startSearch(const QString &text, bool isPhone);
    // The field's question before every user edit: false when the page applied it itself (an
    // insertion, regrouped) or refused it.
    bool textField(qsizetype location, qsizetype length, const QString &replacement);
    // The one-button alert; closing it does nothing more.
    void showAlertControllerWithMsg(const QString &message);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    std::unique_ptr<ECPVerificationCheckViewModel> m_viewModel;
    ECEditGateTextField *m_textField = nullptr;
    QPushButton *m_codeButton = nullptr;
    QPushButton *m_phoneButton = nullptr;
    QPushButton *m_scanButton = nullptr;
    bool m_aggregation = false;
    bool m_searching = false;
};
