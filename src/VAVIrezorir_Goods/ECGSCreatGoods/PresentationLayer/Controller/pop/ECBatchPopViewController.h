#pragma once
// The batch-setting pop-up of the stock and prices page: one input for a sale price (type 1), a
// market price (2) or a stock (3) that the page then applies to every SKU. Edits are judged as
// they are typed, at the caret or over the selection (prices: 0 or a whole number without
// leading zeros with at most two decimals, up to 9999999999; stock: a whole number up to
// 999999; a value over the maximum is refused with a centred toast). Confirming an empty field,
// or a stock that is no whole number, toasts and keeps the pop-up open; a valid confirmation
// hands (type, text as typed) to inputCallBack once and closes. The panel follows the on-screen
// keyboard (platform::SoftKeyboard). Made for one showing by its page; GUI thread.

#include "ECPopController.h"

#include <functional>

class ECEditGateTextField;
class QLabel;
class QPushButton;

class ECBatchPopViewController : public ECPopController
{
    Q_OBJECT
public:
    explicit ECBatchPopViewController(QWidget *parent = nullptr);
    ~ECBatchPopViewController() override;

    int type = 0;
    // The page's store's currency sign, shown before a price; set before the pop-up shows.
    QString currencySign = QStringLiteral("￥");
    std::function<void(int type, const QString &text)> inputCallBack;

    QWidget *popView() override;
    ECEditGateTextField *countTF() const { return m_countTF; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *confirmBtn() const { return m_confirmBtn; }
    QLabel *yangJiaoImageV() const { return m_yangJiaoImageV; }

    double popViewCornerRadius() const override;

    void confirmAction();
    // The field's edit filter: may `replacement` replace the range of the field's text?
    bool textFieldShouldChangeCharactersInRange(qsizetype location, qsizetype length, const QString &replacement);
    static bool isValid(const QString &text, const QString &regex);
    void highlightConfirmBtnWithText(const QString &text);
    // The confirm button's opacity as last set.
    double confirmBtnOpacity() const { return m_confirmOpacity; }

    // Kind 3's toasts first, else the price one; empty when `text` may be handed back.
    static QString confirmationMessage(int type, const QString &text);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void configUI();
    void configKeyboard();
    void addObserve();
    void textDidChange();
    void keyBoardWillShow(double height, double duration);
    void keyBoardWillHide(double duration);

    QWidget *m_panel = nullptr;
    ECEditGateTextField *m_countTF = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QLabel *m_yangJiaoImageV = nullptr;
    double m_confirmOpacity = 1.0;
};
