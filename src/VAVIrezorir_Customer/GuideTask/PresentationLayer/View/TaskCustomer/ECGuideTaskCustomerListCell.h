#pragma once
// One customer of a revisit task: avatar with the gender mark, name, last visit, up to three
// related task titles (the first on the row's own line, the others on lines the row makes and
// removes at each fill), the "更多" control when more tasks exist and the revisit button, which
// takes touches only while the customer can be visited. The button and the more control tell
// the list page through the responder chain. GUI thread; owned by its table.

#include "ECGuideTaskCustomerListModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class QLabel;
class QPushButton;

class ECGuideTaskCustomerListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGuideTaskCustomerListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    ECGuideTaskCustomerRow listModel;

    QLabel *headImageView() const { return m_head; }
    QLabel *genderImageView() const { return m_gender; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QLabel *firstRelatedLabel() const { return m_firstRelated; }
    QList<QLabel *> madeRelatedLabels() const { return m_madeLabels; }
    QPushButton *moreButton() const { return m_more; }
    QPushButton *operationButton() const { return m_button; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void send(const QString &operation);
    void layoutParts();

    QLabel *m_head = nullptr;
    QLabel *m_gender = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_firstRelated = nullptr;
    QWidget *m_itemArea = nullptr;
    QList<QLabel *> m_madeLabels;
    QPushButton *m_more = nullptr;
    QPushButton *m_button = nullptr;
};
