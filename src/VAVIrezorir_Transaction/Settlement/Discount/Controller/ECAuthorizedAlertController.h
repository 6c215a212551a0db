#pragma once
// The question whether to ask the store manager's authorisation: a centred card with a shadow,
// the two-line title and cancel (0) / operation (1) buttons. Either button closes the card at
// once and then reports its index; a tap outside the card does nothing. Lifetime and thread as
// its base (deleted after it closes).

#include "ECModalPresentationViewController.h"

#include <functional>

class QLabel;
class QPushButton;

class ECAuthorizedAlertController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static ECAuthorizedAlertController *alertControllerWithCompletion(std::function<void(qint64 index)> completion);

    std::function<void(qint64 index)> didClickButtonBlock;
    QWidget *bgView() const { return m_bgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *operationButton() const { return m_operationButton; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECAuthorizedAlertController() = default;
    void placeCard();
    void report(qint64 index);

    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_operationButton = nullptr;
};
