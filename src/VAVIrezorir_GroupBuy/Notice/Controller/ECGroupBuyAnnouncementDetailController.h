#pragma once
// The announcement's detail "公告详情": its title, publishing time and full text, scrolled when
// long. Opened from the announcement list with the announcement; by
// name it takes "model", the announcement as the server sends it. Every text is shown as plain
// text; the full text with 3 points between its lines. GUI thread; owned by the navigation stack.

#include "ECGroupBuyAnnouncementListModel.h"
#include "QNBaseViewController.h"

#include <QStringList>
#include <QVariantMap>

class QLabel;
class QNMarkupLabel;
class QScrollArea;

class ECGroupBuyAnnouncementDetailController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        ECGroupBuyAnnouncementListModel model;
    };

    Q_INVOKABLE explicit ECGroupBuyAnnouncementDetailController(QWidget *parent = nullptr);
    ~ECGroupBuyAnnouncementDetailController() override;

    static ECGroupBuyAnnouncementDetailController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    const ECGroupBuyAnnouncementListModel &model() const { return m_model; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QNMarkupLabel *contenLabel() const { return m_contenLabel; }
    // The full text as the label shows it.
    QString contentText() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    ECGroupBuyAnnouncementListModel m_model;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QNMarkupLabel *m_contenLabel = nullptr;
};
