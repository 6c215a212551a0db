#pragma once
// The confirm button at the foot of forms: fully rounded ends (half its height when made),
// title and colours following its enabled state, made in one call with its titles, colours
// and tap callback. Pages switch it with setEnabled() as the form becomes complete. GUI thread.

#include "QNButton.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QNCommonCircularAffirmButton : public QNButton
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(QAbstractButton *button)>;

    // Rounds with the frame's height; a later height keeps the radius.
    explicit QNCommonCircularAffirmButton(const QRect &frame = QRect(), QWidget *parent = nullptr);
    // Every argument but the frame may be absent (an empty title, no colour, no callback).
    QNCommonCircularAffirmButton(const QRect &frame, const QString &defaultTitle, const QString &disabledTitle,
                                 const std::optional<QColor> &defaultBgColor, const std::optional<QColor> &disabledBgColor,
                                 const std::optional<QColor> &defaultTitleColor,
                                 const std::optional<QColor> &disabledTitleColor, ActionBlock actionBlock,
                                 QWidget *parent = nullptr);
    static QNCommonCircularAffirmButton *circularAffirmButtonWithFrame(
        const QRect &frame, const QString &defaultTitle, const QString &disabledTitle,
        const std::optional<QColor> &defaultBgColor, const std::optional<QColor> &disabledBgColor,
        const std::optional<QColor> &defaultTitleColor, const std::optional<QColor> &disabledTitleColor,
        ActionBlock actionBlock, QWidget *parent = nullptr);

    // The default colours back: brand background, grey when disabled, white title.
    void defaultSetting();
    double cornerRadius() const { return m_cornerRadius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void round();
    double m_cornerRadius = 0;
};
