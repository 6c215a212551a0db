#pragma once
// The card in which the user enters how much to add to or take from one warehouse's sellable
// stock: the current stock as its title, the "增加" / "减少" toggle, the amount (ASCII digits
// only, at most 18, so every amount fits in 64 bits and no sign can turn a decrease into an
// increase), "取消" and "确定". "确定" hands the signed change to invenPopActionCallBack and closes,
// unless a decrease goes beyond the stock (the centred toast "当前没有更多库存"; the card stays).
// The card sends no request. Its views are built when it is created, so the stock can be set
// before it is shown. GUI thread; deletes itself after closing.

#include "ECBasePresentViewController.h"

#include <QString>

#include <functional>
#include <optional>

class ECEditGateTextField;
class QLabel;
class QPushButton;

class ECNRGoodsModifyInvenPopController : public ECBasePresentViewController
{
    Q_OBJECT
public:
    explicit ECNRGoodsModifyInvenPopController(QWidget *parent = nullptr);

    // The signed change the card hands back for an amount as typed, or none when it refuses it
    // (a decrease beyond the stock). The amount is the text's leading ASCII digits (none: 0);
    // the direction is the toggle's alone.
    static std::optional<qint64> signedChange(bool isAddNum, const QString &amountText, qint64 stockNum);

    qint64 stockNum() const { return m_stockNum; }
    // Stores the stock and shows it as "当前库存：%lld".
    void setStockNum(qint64 stockNum);
    bool isAddNum() const { return m_isAddNum; }
    std::function<void(qint64 change)> invenPopActionCallBack;

    void show() override;

    void addActionClick();
    void subActionClick();
    void cancelBtnAction();
    void confirmBtnAction();
    QPushButton *createButtonWithText(const QString &text, const QColor &textColor, const QColor &bgColor,
                                      const QColor &borderColor, void (ECNRGoodsModifyInvenPopController::*action)());

    QWidget *bgView() const { return m_bgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *addBtn() const { return m_addBtn; }
    QPushButton *subBtn() const { return m_subBtn; }
    ECEditGateTextField *inputField() const { return m_inputField; }
    QLabel *fieldLeftTips() const { return m_fieldLeftTips; }
    QWidget *line() const { return m_line; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *confirmBtn() const { return m_confirmBtn; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void chooseDirection(bool add);
    void layoutCard();
    bool acceptsAmountEdit(qsizetype location, qsizetype length, const QString &replacement);

    qint64 m_stockNum = 100;
    bool m_isAddNum = true;
    // Set once "确定" handed a change back: a second tap during the close sends nothing more.
    bool m_answered = false;
    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_addBtn = nullptr;
    QPushButton *m_subBtn = nullptr;
    ECEditGateTextField *m_inputField = nullptr;
    QWidget *m_fieldLeftArea = nullptr;
    QLabel *m_fieldLeftTips = nullptr;
    QWidget *m_line = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
};
