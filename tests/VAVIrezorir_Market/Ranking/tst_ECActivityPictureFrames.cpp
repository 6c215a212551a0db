// The frames of a server picture: every frame of an animation is a whole canvas, so a few
// kilobytes naming a large canvas and many frames must not decode to more than the budget for
// all frames together; an ordinary animation keeps every frame.

#include "QNTestMain.h"
#include "ECActivityPictureFrames.h"

#include <QTest>

namespace {

// An animated GIF of `frames` one-pixel frames on a `side` × `side` canvas (two colours, each
// frame left in place for the next).
QByteArray pfAnimatedGif(int side, int frames)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char((value >> 8) & 0xff));
    };
    word(side);
    word(side);
    gif.append("\x80\x00\x00", 3);            // a global table of two colours
    gif.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        gif.append("\x21\xf9\x04\x04\x0a\x00\x00\x00", 8);               // 100 ms, kept
        gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);      // 1 × 1 at the origin
        gif.append("\x02\x02\x44\x01\x00", 5);                           // clear, 0, end
    }
    gif.append('\x3b');
    return gif;
}

} // namespace

class tst_ECActivityPictureFrames : public QObject
{
    Q_OBJECT

private slots:
    void budget_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("allKept");
        QTest::newRow("small animation") << 64 << 20 << true;
        QTest::newRow("large canvas, many frames") << 2048 << 20 << false;
    }
    void budget()
    {
        QFETCH(int, side);
        QFETCH(int, frames);
        QFETCH(bool, allKept);
        const QByteArray bytes = pfAnimatedGif(side, frames);
        QVERIFY(bytes.size() < 1024);
        const QList<QImage> decoded = ECActivityPictureFrames::decode(bytes);
        QVERIFY(!decoded.isEmpty());
        qint64 total = 0;
        for (const QImage &frame : decoded) {
            QCOMPARE(frame.size(), QSize(side, side));
            total += frame.sizeInBytes();
        }
        QVERIFY2(total <= 128 * 1024 * 1024, qPrintable(QString::number(total)));
        if (allKept)
            QCOMPARE(decoded.size(), frames);
        else
            QVERIFY(decoded.size() < frames);
    }
};

QN_TEST_MAIN(tst_ECActivityPictureFrames)
#include "tst_ECActivityPictureFrames.moc"
