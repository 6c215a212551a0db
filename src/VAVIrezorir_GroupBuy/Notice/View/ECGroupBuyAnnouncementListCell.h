#pragma once
// One row of the announcement list: the announcement's title, wrapped over as many lines as it
// needs within the screen width less 57 points. The row's height follows the title and is kept
// in the model. Plain text. Owned by its table; GUI thread.

#include "ECGroupBuyAnnouncementListModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECGroupBuyAnnouncementListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyAnnouncementListCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // The height a row of this title takes on a screen this wide.
    static double heightFor(const QString &title, double screenWidth);
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_cellTitleLabel = nullptr;
};
