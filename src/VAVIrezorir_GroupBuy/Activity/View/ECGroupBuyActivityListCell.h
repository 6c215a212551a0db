#pragma once
// One row of the activity list: the activity's name, the goods picture strip, the activity and
// pickup periods, and one button for the first operation the server offers (hidden without
// one), coloured by its code. A tap on the button is handed to the list with the row's
// activity; the rest of the row opens the detail. Every text is plain. Owned by its table; GUI
// thread.

#include "ECGroupBuyActivityListModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>
#include <optional>

class ECGroupBuyActivityImages;
class QLabel;
class QPushButton;

class ECGroupBuyActivityListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 176;

    explicit ECGroupBuyActivityListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    bool isPrice() const { return m_isPrice; }
    // Stores the flag and, the first time, makes the picture strip with it.
    void setIsPrice(bool isPrice);
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    // The button's tap: the row's activity and the first operation's code.
    std::function<void(const ECGroupBuyActivityListModelPtr &, quint64)> operationBlock;

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QPushButton *cellTitleBtn() const { return m_cellTitleBtn; }
    QLabel *cellActivityTimelabel() const { return m_cellActivityTimelabel; }
    QLabel *cellPickTimeLabel() const { return m_cellPickTimeLabel; }
    ECGroupBuyActivityImages *imageViews() const { return m_imageViews; }
    ECGroupBuyActivityListModelPtr model() const { return m_model; }

    // The button's title, background and border colours of an operation code, as hex texts;
    // empty texts for a code the list does not handle.
    struct ButtonColours
    {
        QString title;
        QString background;
        QString border;
    };
    static ButtonColours coloursOf(quint64 code);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void btnAction();
    void place();

    bool m_isPrice = false;
    QString m_currencySign;
    QWidget *m_card = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QPushButton *m_cellTitleBtn = nullptr;
    QWidget *m_cellImageViewsBGView = nullptr;
    QLabel *m_cellActivityTimelabel = nullptr;
    QLabel *m_cellPickTimeLabel = nullptr;
    ECGroupBuyActivityImages *m_imageViews = nullptr;
    ECGroupBuyActivityListModelPtr m_model;
    std::optional<quint64> m_buttonCode;
};
