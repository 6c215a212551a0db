/*
 * Declares a table row for one announcement that keeps a shared reference to its model and hands
 * out plain pointers to its child widgets. A model comes in through the dataFill override, and
 * size changes come in through resizeEvent.
 */
#pragma once
// One announcement card: title, time, and when it has tags a hairline and the tag row. GUI
// thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNMWBPublicNoticeModel.h"

#include <memory>

class QLabel;
class QNMWBPublicNoticeTagView;

class QNMWBPublicNoticeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBPublicNoticeCell";

    static QNMWBPublicNoticeCell *publicNoticeCellWithTableView(QNTableView *tableView);
    QNMWBPublicNoticeCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    // Returned by value, so a caller's copy keeps the announcement alive even after the cell moves
    // on to another one. Null until a model has been stored.
    std::shared_ptr<QNMWBPublicNoticeModel> itemModel() const { return m_itemModel; }
    QWidget *containerView() const { return m_containerView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QWidget *lineView() const { return m_lineView; }
    QNMWBPublicNoticeTagView *tagView() const { return m_tagView; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();
    void placeSubviews();

    std::shared_ptr<QNMWBPublicNoticeModel> m_itemModel;
    // These start as null, and the getters pass them on unchecked.
    QWidget *m_containerView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QNMWBPublicNoticeTagView *m_tagView = nullptr;
};
