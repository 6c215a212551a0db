#pragma once
// One row of the chosen-customer sheet: a check image that follows the row's selection state,
// the nickname, the deal index with its caption and an arrow. A clear button over the right
// half asks the owner to open the customer's detail; a tap on the left half is an ordinary row
// tap (the sheet ticks or unticks there). The base's key/value content stays empty. Owned by
// its table; GUI thread.

#include "ECMyCustomerPageListModel.h"
#include "QNCommonCell.h"

#include <functional>

class QLabel;
class QNButton;

class ECChooseCustomerCell : public QNCommonCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECChooseCustomerCell";

    explicit ECChooseCustomerCell(CellStyle style = CellStyle::Default,
                                  const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                  QWidget *parent = nullptr);

    QLabel *headerImgView() const { return m_headerImgView; }
    // The nickname (the base's own title label stays empty).
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *percentageTitle() const { return m_percentageTitle; }
    QLabel *percentageContent() const { return m_percentageContent; }
    QLabel *arrow() const { return m_arrow; }
    QNButton *toDetailActionBtn() const { return m_toDetailActionBtn; }
    // The check image's state as last set: 1 empty, 2 ticked.
    quint64 shownState() const { return m_shownState; }

    std::function<void()> onClickToCustomerDetailActionBlock;

    void setCustomerModel(const ECMyCustomerRow &model);
    // 1 the empty check, 2 the ticked one; other values change nothing.
    void changeAvatarImage(quint64 state);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    QLabel *m_headerImgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_percentageTitle = nullptr;
    QLabel *m_percentageContent = nullptr;
    QLabel *m_arrow = nullptr;
    QNButton *m_toDetailActionBtn = nullptr;
    quint64 m_shownState = ECMyCustomerPageListModel::SelectOffered;
};
