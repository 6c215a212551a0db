#pragma once
// The drop-down list of albums over the photo picker's grid page: it slides down from under
// the navigation bar over the darkened page; choosing an album shows it on the grid page and
// reports its name; a touch beside the list closes it and reports "". Each opening makes a new
// list, which removes itself once closed. GUI thread.

#include "PZPAlbumModel.h"
#include "QNTableView.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QVariantAnimation;

class PZPAlbumPickerView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 55;
    static constexpr int kTag = 119;

    explicit PZPAlbumPickerView(const QRect &frame, QWidget *parent = nullptr);
    ~PZPAlbumPickerView() override;

    QList<PZPAlbumModel> albumArr;
    std::function<void(const QString &title)> changeTitleBlock;

    void show(QWidget *view);
    void hide();
    // The list: the app's one recycling table, one row of 55 per album.
    QNTableView *tableView();
    // The first page up the parents; none when there is none.
    QWidget *currentController() const;
    void didSelectRow(int row);
    // The list's height at the last show (shared by every album list).
    static double tableViewTranslationY();
    // The background's darkening, 0 (clear) to 0.8 (black at 0.8).
    double dimming() const { return m_dim; }
    // The album list's picker among `view`'s children, if open.
    static PZPAlbumPickerView *openIn(const QWidget *view);

    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(albumArr.size()); }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void slide(bool down);

    QNTableView *m_tableView = nullptr;
    QPointer<QVariantAnimation> m_slide;
    double m_dim = 0;
    double m_listTop = 0;
    bool m_hiding = false;
};
