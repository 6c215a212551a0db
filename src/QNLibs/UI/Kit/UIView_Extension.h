#pragma once
// Small view builders pages call everywhere: the view from a class's nib, section spacers for
// grouped tables, a two-line title view, a dashed line, and the shake of a field with a wrong
// entry. "Screen width" is the key window's width (the phone-sized main window), else the
// primary screen's. GUI thread.

#include <QColor>
#include <QRectF>
#include <QString>

class QPropertyAnimation;
class QWidget;
struct QMetaObject;

class UIView_Extension
{
public:
    // The last top-level widget of the nib named after the class, the class as owner.
    static QWidget *xibView(const QMetaObject &cls);
    template<class T>
    static T *xibView()
    {
        return qobject_cast<T *>(xibView(T::staticMetaObject));
    }

    static QWidget *tableViewSpaceView();      // screen width x 15, F7F7FA
    static QWidget *tableViewNoneSpaceView();  // screen width x 0.01 (1 px here), no colour
    // 200 x 44: bold 16 big title at y 0 (h 20), 13 small title at y 23.5 (h 17), centred.
    static QWidget *tileViewWithBigTitle(const QString &bigTitle, const QString &smallTitle);
    // A view with the frame holding a dashed line from (10, 1) to (width, 1).
    static QWidget *addImaginaryLineWithFrame(const QRectF &frame, const QColor &lineColor, double lineHeight,
                                              double lineDashWidth, double lineDashSpace);
    // Shakes the view sideways (0.6 s) and leaves it where it was. Returns the running
    // animation, which deletes itself at the end.
    static QPropertyAnimation *shake(QWidget *view);

    static int screenWidth();
};
