#pragma once
// The header of a statistics section: its title at the left and, after it, up to three small
// buttons — the explanation (tag 101), the sub button (tag 102) and the trend chart button (tag
// 103) — each shown only when asked for. A tap on any of them calls `callback` with the button,
// its tag and the header's `section`. GUI thread; owned by its table or page.

#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECStatisticsSectionHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDesButtonTag = 101;
    static constexpr int kSubButtonTag = 102;
    static constexpr int kTendencyButtonTag = 103;

    explicit ECStatisticsSectionHeader(const QRect &frame = QRect(), QWidget *parent = nullptr);
    static ECStatisticsSectionHeader *initWithFrame(const QRect &frame, QWidget *parent = nullptr)
    {
        return new ECStatisticsSectionHeader(frame, parent);
    }

    qint64 section = 0;
    // (tapped button, its tag, section)
    std::function<void(QNButton *button, int tag, qint64 section)> callback;

    void setTitle(const QString &title);
    QString title() const;

    // The trend-chart button's title; an empty text hides the button, any other shows it (the
    // last of this and setShowTendencyChart wins).
    QString detailTitle() const { return m_detailTitle; }
    void setDetailTitle(const QString &title);
    // The same for the sub button.
    QString subDetailTitle() const { return m_subDetailTitle; }
    void setSubDetailTitle(const QString &title);

    bool showDesBtn() const { return m_showDes; }
    void setShowDesBtn(bool show);
    bool showSubBtn() const { return m_showSub; }
    void setShowSubBtn(bool show);
    bool showTendencyChart() const { return m_showTendency; }
    void setShowTendencyChart(bool show);
    // Moves the title (and its buttons) down by 5 points.
    bool showTopSpace() const { return m_showTopSpace; }
    void setShowTopSpace(bool show);

    QLabel *titleLabel() const { return m_titleLabel; }
    QNButton *desBtn() const { return m_desBtn; }
    QNButton *subBtn() const { return m_subBtn; }
    QNButton *tendencyBtn() const { return m_tendencyBtn; }

    // The buttons' action: reports the tapped button through `callback` when set.
    void desAction(QNButton *button);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNButton *makeButton(int tag, const char *picture);
    void layoutParts();
    static int buttonWidth(QNButton *button);
    static void titleButton(QNButton *button, const QString &title, const char *picture);

    QLabel *m_titleLabel = nullptr;
    QNButton *m_desBtn = nullptr;
    QNButton *m_subBtn = nullptr;
    QNButton *m_tendencyBtn = nullptr;
    bool m_showDes = false;
    bool m_showSub = false;
    bool m_showTendency = false;
    bool m_showTopSpace = false;
    QString m_detailTitle;
    QString m_subDetailTitle;
};
