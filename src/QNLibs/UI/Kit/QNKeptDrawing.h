#pragma once
// Drawings of widgets' contents (texts above all) kept for all widgets by what they depend on,
// so that many new labels showing the same texts (a page's tabs or rows built again on every
// answer) draw a text only until its drawing is kept. Text is blended onto what lies beneath it (gamma-corrected over
// an opaque backdrop), so a drawing made on nothing and laid over would not give the same
// pixels. What is kept is therefore the widget's own painting as it left the window's pixels,
// together with the one opaque colour it was painted over and the part of the widget it was
// painted for, and it is taken again only where what is painted lies within that part and is
// that colour again. Anywhere else (another backdrop, more of the widget than the drawing saw, a
// grab into a pixmap, a painter not on whole device pixels) the widget paints itself as before.
// One drawing is kept per painting, of the largest part it was made for, so a widget uncovered
// bit by bit (a page sliding off it) neither fills the store with its strips nor paints each.
// A drawing is kept from its second making on, so texts shown once (a long scroll) are not
// copied into the store. GUI thread only; the store is bounded, least recently used first out.

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QPaintEvent;
class QWidget;

namespace QNKeptDrawing {
// What a drawing depends on besides the widget's size, pixel ratio and backdrop: the caller
// names its own inputs (texts, the font, colours, alignment, flags, margins), each exactly.
struct Key
{
    QString text;
    QFont font;
    QList<qint64> values;

    bool operator==(const Key &other) const
    {
        return values == other.values && text == other.text && font == other.font;
    }
};

// In `widget`'s paint event, for the widget's own painting `paintOwn` (which begins its own
// painter on the widget): lays the kept drawing of `key` over the window's pixels, or calls
// `paintOwn` and keeps what it painted. `key` must name everything that painting depends on
// besides the widget's size, pixel ratio and what lies beneath it.
void paint(QWidget *widget, const QPaintEvent *event, const Key &key, const std::function<void()> &paintOwn);

// Drops every kept drawing (they are made again as needed).
void forget();
// Drawings taken from the store and made by the widgets' own painting since the start (tests).
int takenCount();
int madeCount();
} // namespace QNKeptDrawing
