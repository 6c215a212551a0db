#pragma once
// The app's phone look on the desktop widgets:
// - scroll bars: a phone shows no scroll bar at rest, only a thin indicator over the content
//   while it scrolls, and no track;
// - buttons: a tap never moves the keyboard focus to a button (it stays with the field being
//   typed into, as on a phone), so no button ever shows a desktop focus frame;
// - text fields: a field that receives the focus because another page's field went away
//   (Qt passes it on as if Tab was pressed) does not select its text, as no phone does.
#include <QObject>
#include <QProxyStyle>

class QApplication;

class QNPhoneStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QNPhoneStyle();

    // Sets the style on the application and installs the text-field rule; before the first widget.
    static void install(QApplication *app);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    // The indicator's thickness in points.
    static constexpr int kIndicatorWidth = 4;
};

class QNPhoneFieldFocus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
