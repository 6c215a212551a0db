#pragma once
// The title band of a filter group (and of the guide's fiscal period groups): the group's title
// on the left and an optional detail area on the right whose tap goes to the delegate. GUI
// thread; owned by the table that shows it.

#include <QWidget>

class ECStatisticsFiltrateTypeHeader;
class QLabel;

class ECStatisticsFiltrateTypeHeaderDelegate
{
public:
    virtual ~ECStatisticsFiltrateTypeHeaderDelegate() = default;
    virtual void statisticsFiltrateTypeHeader(ECStatisticsFiltrateTypeHeader *header, qint64 section)
    {
        Q_UNUSED(header) Q_UNUSED(section)
    }
};

class ECStatisticsFiltrateTypeHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsFiltrateTypeHeader(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *detailBGView() const { return m_detailBGView; }
    QLabel *detailLabel() const { return m_detailLabel; }

    qint64 section() const { return m_section; }
    void setSection(qint64 section) { m_section = section; }
    bool showDetail() const { return m_showDetail; }
    // False hides the detail area.
    void setShowDetail(bool show);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString detail() const { return m_detail; }
    void setDetail(const QString &detail);
    ECStatisticsFiltrateTypeHeaderDelegate *delegate() const { return m_delegate; }
    // Not owned.
    void setDelegate(ECStatisticsFiltrateTypeHeaderDelegate *delegate) { m_delegate = delegate; }

    // The detail area's action.
    void detailAction();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QWidget *m_detailBGView = nullptr;
    QLabel *m_detailLabel = nullptr;
    qint64 m_section = 0;
    bool m_showDetail = true;
    QString m_title;
    QString m_detail;
    ECStatisticsFiltrateTypeHeaderDelegate *m_delegate = nullptr;
};
