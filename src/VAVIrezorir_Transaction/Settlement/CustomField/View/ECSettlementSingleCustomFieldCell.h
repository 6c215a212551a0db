#pragma once
// One custom order field of the delivery module, drawn by its kind: an input field (text,
// phone, ID card, number, e-mail), a thumbnail (image), a value with an arrow (time, date, date
// and time, multi-level choice) or a tick box. It never changes the field itself: a row tap, a
// tick and the end of typing go up to the delivery module as {"model", "text"}, and the module
// rebuilds the row after the page has stored the value. Owned by its table; GUI thread.

#include "ECSettlementDeliveryExtensionModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <memory>

class PZImageView;
class QLabel;
class QLineEdit;
class QPushButton;

class ECSettlementSingleCustomFieldCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementSingleCustomFieldCell(CellStyle style = CellStyle::Default,
                                                           const QString &reuseIdentifier = QString(),
                                                           QWidget *parent = nullptr);

    QWidget *separatedLIne() const { return m_separatedLIne; }
    PZImageView *arrowIcon() const { return m_arrowIcon; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QLineEdit *inputView() const { return m_inputView; }
    PZImageView *icon() const { return m_icon; }
    QLabel *redDot() const { return m_redDot; }
    // The title's width (the layout's width constraint).
    int titleLabelWidthConstraint() const { return m_titleWidth; }
    // Made on the first tick-box row.
    QPushButton *checkBox();
    QPushButton *checkBoxIfMade() const { return m_checkBox; }

    const std::shared_ptr<ECOBCustomFieldDeliveryModel> &customFieldModel() const { return m_customFieldModel; }
    void setCustomFieldModel(const std::shared_ptr<ECOBCustomFieldDeliveryModel> &field);
    QString backActionVcName() const { return m_backActionVcName; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeViews();
    void sendEvent(const QString &text, bool withText);
    void checkBoxClick();
    void inputEnded();

    QWidget *m_separatedLIne = nullptr;
    PZImageView *m_arrowIcon = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLineEdit *m_inputView = nullptr;
    PZImageView *m_icon = nullptr;
    QLabel *m_redDot = nullptr;
    QPushButton *m_checkBox = nullptr;
    int m_titleWidth = 0;
    std::shared_ptr<ECOBCustomFieldDeliveryModel> m_customFieldModel;
    std::shared_ptr<ECSettlementDeliveryExtensionModel> m_row;
    QString m_backActionVcName = QStringLiteral("ECSettlementDeliveryExtensionVC");
};
