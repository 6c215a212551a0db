#pragma once
// The notice board, row 0 of the guide workbench: on a white board the first two message
// channels (dot, latest title, short time) and an arrow that shows whether unread messages
// wait; the empty state "暂无新消息" when there are none. No taps of its own: the page handles
// the row. Made anew each time the row is shown and filled once. GUI thread; owned by the table.

#include "ECGuideWBMessageModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class ECNoticeBoardContentView;
class ECWorkBenchNoDataView;
class QLabel;

class ECWorkBenchNoticeBoardCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECWorkBenchNoticeBoardCell(CellStyle style = CellStyle::Default,
                                        const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    const QList<ECGuideWBMessageInfoModel> &noticeList() const { return m_noticeList; }
    void setNoticeList(const QList<ECGuideWBMessageInfoModel> &list);
    bool isUnread() const { return m_isUnread; }
    void setIsUnread(bool isUnread);
    // Builds the rows for the first two entries.
    void reloadContentSubView();

    QWidget *bgView() const { return m_bgView; }
    QLabel *arrowImg() const { return m_arrowImg; }
    // The picture name the arrow shows.
    QString arrowImageName() const { return m_arrowImageName; }
    ECWorkBenchNoDataView *noNoticeView() const { return m_noNoticeView; }
    QList<ECNoticeBoardContentView *> rows() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addsubViews();
    void layoutCard();

    QList<ECGuideWBMessageInfoModel> m_noticeList;
    bool m_isUnread = false;
    QWidget *m_bgView = nullptr;
    QLabel *m_arrowImg = nullptr;
    QString m_arrowImageName;
    ECWorkBenchNoDataView *m_noNoticeView = nullptr;
};
