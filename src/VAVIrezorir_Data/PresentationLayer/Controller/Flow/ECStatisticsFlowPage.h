#pragma once
// What the trade and passenger-flow pages share: their bar-less scroll area, the indicator
// pager's hand-over of a new list (with the chosen tile kept), the wave chart's reset and
// drawing, the explanation pop under a tapped button, and the answer blocks of a request that
// clears the page's loading. Internal to the two pages; GUI thread.

#include "ECStatisticsItemsPageView.h"
#include "QNCurveAttributeModel.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class ECStatisticsDesMonostratumController;
class QLabel;
class QNButton;
class QNWave;
class QScrollArea;
class QWidget;

namespace ECStatisticsFlowInternal {

// The width of the pages' sections inside their side margins: the screen's less both margins.
int innerWidth();

// The chart's title label in `parent`, showing the placeholder until an indicator is chosen.
QLabel *chartTitleLabel(QWidget *parent);

// The wave chart filling `ground` from its top left, inner width wide and chart high.
QNWave *addWave(QWidget *ground);

// A scroll area over `page` holding `content` at the content's own size: a phone page shows no
// frame and no scroll bars, while the wheel and the content still scroll.
QScrollArea *pageScrollArea(QWidget *page, QWidget *content);

// Empties the chart and puts the placeholder title back while a new list is awaited.
void clearChart(QNWave *wave, QLabel *title);

// Hands `list` to the pager inside `container` at `topLeft`, inner width wide,
// making the pager (with `delegate`) on first use; returns the pager's height.
int showPager(QPointer<ECStatisticsItemsPageView> &pager, ECStatisticsItemsPageViewDelegate *delegate,
              QWidget *container, const QList<ECStatisticsPassengerFlowModelPtr> &list, QPoint topLeft);

// Turns the pager to the tile at `selected`, clamped into the pager's list, and returns that
// position: a shorter list than the last keeps the position inside it, on its last tile.
qsizetype keepSelection(ECStatisticsItemsPageView *pager, qsizetype selected);

// The tapped tile's position in the pager's list, or -1 when it is not there (or no pager).
qsizetype tilePosition(const ECStatisticsItemsPageView *pager, const ECStatisticsPassengerFlowModelPtr &model);

// Draws `curve` in the chart.
void drawChart(QNWave *wave, const QNCurveAttributeModelPtr &curve);

// Pops `texts` under `button` over `page`; nothing without a button or texts, and then the
// pop (made by `pop` on first use) is not made either.
void showExplanation(const std::function<ECStatisticsDesMonostratumController *()> &pop, QWidget *page,
                     QNButton *button, const QStringList &texts);

// The answer blocks of one request: `done` for an answer kept, `failed` with the message.
struct Answer
{
    std::function<void(QObject *)> done;
    std::function<void(const QString &)> failed;
};

// The blocks of one of `page`'s requests: both hide the page's loading, then call `done` or
// `failed` with the message; neither runs once the page is gone.
template<class Page>
Answer hidingLoading(Page *page, void (Page::*done)(), void (Page::*failed)(const QString &))
{
    QPointer<Page> self(page);
    return {[self, done](QObject *) {
                if (!self)
                    return;
                self->hideLoading();
                (self.data()->*done)();
            },
            [self, failed](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                (self.data()->*failed)(message);
            }};
}

} // namespace ECStatisticsFlowInternal
