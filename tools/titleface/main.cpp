// qn-title-face <titles|texts> <family> <weight> <family-to-write> <output.otf>
// Writes an OpenType face holding only the characters of the first scene's fixed texts: the
// welcome page's titles, or its other texts (subtitles, buttons) with the development build's
// test-tool button, cut from the face the font matching gives <family>
// at <weight> for Simplified Chinese: the same outlines, hints, advances and vertical metrics,
// so a text set in it draws as in the whole face, which the first scene then never maps. The
// source must be a CID-keyed CFF face (the CJK faces the platform ships); for any other, or any
// part of it this cutter does not read, it writes an empty file and the app sets the texts in
// the installed face as before.

#include "AMWelcomeTexts.h"
#include "PZTestToolTexts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QMap>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Thrown for whatever the cutter does not read. main catches it, reports it and writes an empty
// file, so it ends the cut but not the build step.
struct Unreadable : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads a big-endian number of up to four bytes: 01 F4 gives 500. The bounds check turns a wrong
// offset inside the font into Unreadable.
quint32 be(const QByteArray &d, qsizetype at, int bytes)
{
    if (at < 0 || bytes < 0 || at + bytes > d.size())
        throw Unreadable("read past the end");
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(d.at(at + i));
    return v;
}

// Appends the low bytes of v, highest first; bits above the asked width are dropped.
void put(QByteArray &out, quint32 v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xff));
}

// Overwrites bytes that already exist, for values known only later such as lengths and checksums.
// The range must lie within out: nothing here checks it, so makeFace tests the table sizes
// beforehand.
void patch(QByteArray &out, qsizetype at, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = char((v >> (8 * (bytes - 1 - i))) & 0xff);
}

// ---- CFF reading ----

struct Index
{
    std::vector<QByteArray> items;
    // Offset of the first byte after the INDEX, which is where the next one starts when several
    // follow each other.
    qsizetype end = 0;
};

Index readIndex(const QByteArray &d, qsizetype at)
{
    Index index;
    const quint32 count = be(d, at, 2);
    // An empty INDEX is its two count bytes alone, with no offset size and no offsets.
    if (count == 0) {
        index.end = at + 2;
        return index;
    }
    const int offSize = int(be(d, at + 2, 1));
    if (offSize < 1 || offSize > 4)
        throw Unreadable("bad INDEX offset size");
    const qsizetype offsets = at + 3;
    // Stored offsets count from 1, hence the -1. With two items and one-byte offsets at position
    // 0, the offsets start at 3, data is 5 and the first item begins at 5 + 1 = 6.
    const qsizetype data = offsets + qsizetype(count + 1) * offSize - 1;
    quint32 previous = be(d, offsets, offSize);
    for (quint32 i = 1; i <= count; ++i) {
        const quint32 next = be(d, offsets + qsizetype(i) * offSize, offSize);
        // A falling offset would wrap the unsigned length below, and one past the end would give a
        // shortened item.
        if (next < previous || data + next > d.size())
            throw Unreadable("bad INDEX offsets");
        index.items.push_back(d.mid(data + previous, next - previous));
        previous = next;
    }
    index.end = data + previous;
    return index;
}

// A DICT entry: its operator (escaped ones as 1200 + second byte), its operands' bytes as
// written and their values.
struct DictEntry
{
    int op = 0;
    // Kept so that entries copied to the cut keep their exact bytes instead of passing through
    // double. The operator is not included; putOp adds it.
    QByteArray raw;
    std::vector<double> values;
};

// Operands come before their operator, so they gather in current until an operator byte closes the
// entry: 8C 11 gives operator 17 with the value 1. Operands left at the end without an operator
// are dropped.
std::vector<DictEntry> readDict(const QByteArray &d)
{
    std::vector<DictEntry> entries;
    DictEntry current;
    qsizetype i = 0;
    while (i < d.size()) {
        const int b0 = quint8(d.at(i));
        const qsizetype start = i;
        if (b0 <= 21) {
            // Byte 12 escapes to a second byte, so 12 30 becomes 1230 and cannot clash with the
            // one-byte operators.
            if (b0 == 12) {
                current.op = 1200 + int(be(d, i + 1, 1));
                i += 2;
            } else {
                current.op = b0;
                i += 1;
            }
            entries.push_back(current);
            current = DictEntry();
            continue;
        }
        double value = 0;
        if (b0 == 28) {
            value = qint16(be(d, i + 1, 2));
            i += 3;
        } else if (b0 == 29) {
            // The cast through a signed type of the same width restores negative numbers, here as
            // in the two-byte form.
            value = qint32(be(d, i + 1, 4));
            i += 5;
        } else if (b0 == 30) {
            // A real: nibbles up to the end marker 0xf.
            QByteArray text;
            ++i;
            bool done = false;
            while (!done) {
                // A real may start in any nibble and ends only at its marker: 0a 00 1f reads
                // "0.001". If the marker is lacking, be throws at the end of the data, so the loop
                // cannot run on.
                const int byte = int(be(d, i++, 1));
                for (int nibble : {byte >> 4, byte & 0xf}) {
                    if (nibble <= 9)
                        text.append(char('0' + nibble));
                    else if (nibble == 0xa)
                        text.append('.');
                    else if (nibble == 0xb)
                        text.append('E');
                    else if (nibble == 0xc)
                        text.append("E-");
                    else if (nibble == 0xe)
                        text.append('-');
                    else if (nibble == 0xf) {
                        done = true;
                        break;
                    } else
                        throw Unreadable("bad real");
                }
            }
            value = text.toDouble();
        } else if (b0 >= 32 && b0 <= 246) {
            value = b0 - 139;
            i += 1;
        } else if (b0 >= 247 && b0 <= 250) {
            // Two-byte positives cover 108 to 1131: F7 00 is 108, FA FF is 3 * 256 + 255 + 108.
            // The next branch mirrors them from -108 to -1131.
            value = (b0 - 247) * 256 + int(be(d, i + 1, 1)) + 108;
            i += 2;
        } else if (b0 >= 251 && b0 <= 254) {
            value = -(b0 - 251) * 256 - int(be(d, i + 1, 1)) - 108;
            i += 2;
        } else {
            throw Unreadable("bad DICT byte");
        }
        current.raw.append(d.mid(start, i - start));
        current.values.push_back(value);
    }
    return entries;
}

// Returns the first entry with the operator, or null. The pointer goes into the vector, so it
// holds only while that vector lives unchanged.
const DictEntry *find(const std::vector<DictEntry> &dict, int op)
{
    for (const DictEntry &e : dict) {
        if (e.op == op)
            return &e;
    }
    return nullptr;
}

// For operators the cut cannot do without: a missing entry or operand throws instead of giving a
// default. Fractions are cut off.
int intOperand(const std::vector<DictEntry> &dict, int op, int at)
{
    const DictEntry *e = find(dict, op);
    if (!e || int(e->values.size()) <= at)
        throw Unreadable("a DICT lacks an operator it needs");
    return int(e->values[size_t(at)]);
}

// Charstrings store a subroutine's number less this bias, which depends on how many there are.
// With 200 subroutines the bias is 107, so the operand -100 calls number 7.
int subrBias(size_t count)
{
    return count < 1240 ? 107 : count < 33900 ? 1131 : 32768;
}

// Inlines every subroutine call of a Type 2 charstring, so the cut face needs no subroutines:
// the operand naming the subroutine is taken off the output, the body (less its return) copied
// in its place. Hint masks are copied with as many bytes as the stems declared so far ask.
class Flattener
{
public:
    Flattener(const Index &global, const Index &local)
        : m_global(global)
        , m_local(local)
    {
    }

    // Starts from empty state, so one object can flatten several charstrings in turn. Running out
    // of bytes before endchar is an error, also when the bytes end inside a subroutine.
    QByteArray flatten(const QByteArray &charstring)
    {
        m_out.clear();
        m_args.clear();
        m_stems = 0;
        m_ended = false;
        run(charstring, 0);
        if (!m_ended)
            throw Unreadable("a charstring without endchar");
        return m_out;
    }

private:
    struct Arg
    {
        // Where the operand's bytes start in m_out, so that a call can cut its subroutine number
        // off again.
        qsizetype at;
        double value;
    };

    // Works through one charstring or subroutine body and calls itself for nested ones. Output,
    // operands and stem count are shared by all levels, because a subroutine may use operands its
    // caller pushed or leave some behind for it.
    void run(const QByteArray &cs, int depth)
    {
        // The limit also ends a subroutine that calls itself.
        if (depth > 10)
            throw Unreadable("subroutines nested too deep");
        qsizetype i = 0;
        while (i < cs.size() && !m_ended) {
            const int b0 = quint8(cs.at(i));
            if (b0 >= 32 || b0 == 28) {
                qsizetype length = 1;
                double value = 0;
                if (b0 == 28) {
                    length = 3;
                    value = qint16(be(cs, i + 1, 2));
                } else if (b0 <= 246) {
                    value = b0 - 139;
                } else if (b0 <= 250) {
                    length = 2;
                    value = (b0 - 247) * 256 + int(be(cs, i + 1, 1)) + 108;
                } else if (b0 <= 254) {
                    length = 2;
                    value = -(b0 - 251) * 256 - int(be(cs, i + 1, 1)) - 108;
                } else {
                    length = 5;
                    // The five-byte form is a 16.16 fixed-point number: 00 01 80 00 is 98304 /
                    // 65536 = 1.5.
                    value = qint32(be(cs, i + 1, 4)) / 65536.0;
                }
                if (i + length > cs.size())
                    throw Unreadable("a number past the end");
                // The position has to be taken before the append, while the output's size is still
                // the operand's start.
                m_args.push_back({m_out.size(), value});
                m_out.append(cs.mid(i, length));
                i += length;
                continue;
            }
            switch (b0) {
            case 10: // callsubr
            case 29: { // callgsubr
                if (m_args.empty())
                    throw Unreadable("a call without its subroutine");
                const Index &subrs = b0 == 10 ? m_local : m_global;
                const qint64 n = qint64(m_args.back().value) + subrBias(subrs.items.size());
                // The number must leave the output before the body is run, so that the body lands
                // exactly where the number stood and the operands before it stay in place.
                m_out.truncate(m_args.back().at);
                m_args.pop_back();
                if (n < 0 || n >= qint64(subrs.items.size()))
                    throw Unreadable("a call of a missing subroutine");
                run(subrs.items[size_t(n)], depth + 1);
                ++i;
                break;
            }
            case 11: // return
                // Ends this level only and is not copied: in the flattened charstring the caller's
                // bytes simply go on.
                return;
            case 14: // endchar
                m_out.append(char(b0));
                // Stops the loops of all the nested levels, so nothing after endchar is copied.
                m_ended = true;
                return;
            case 1: // hstem
            case 3: // vstem
            case 18: // hstemhm
            case 23: // vstemhm
                // Each stem takes two operands. The first stem operator may carry the glyph's
                // width as an extra one, which the integer division drops: 5 operands are 2 stems.
                m_stems += int(m_args.size()) / 2;
                m_args.clear();
                m_out.append(char(b0));
                ++i;
                break;
            case 19: // hintmask
            case 20: { // cntrmask
                // Operands before a mask are vertical stems given without their operator.
                m_stems += int(m_args.size()) / 2;
                m_args.clear();
                // One bit per stem, rounded up to whole bytes: 8 stems take 1 byte, 9 take 2. A
                // wrong count would make the loop read mask bytes as operators.
                const qsizetype maskBytes = (m_stems + 7) / 8;
                if (i + 1 + maskBytes > cs.size())
                    throw Unreadable("a hint mask past the end");
                m_out.append(cs.mid(i, 1 + maskBytes));
                i += 1 + maskBytes;
                break;
            }
            case 12: {
                const int b1 = int(be(cs, i + 1, 1));
                // Only the flex operators: the arithmetic and storage ones compute operands
                // this cutter cannot follow.
                if (b1 < 34 || b1 > 37)
                    throw Unreadable("an escaped operator this cutter does not follow");
                m_args.clear();
                m_out.append(cs.mid(i, 2));
                i += 2;
                break;
            }
            case 4: case 5: case 6: case 7: case 8: case 21: case 22:
            case 24: case 25: case 26: case 27: case 30: case 31:
                // Path operators use up the whole operand stack. Their operands are already in the
                // output, so only the operator is added.
                m_args.clear();
                m_out.append(char(b0));
                ++i;
                break;
            default:
                throw Unreadable("an unknown charstring operator");
            }
        }
    }

    const Index &m_global;
    const Index &m_local;
    QByteArray m_out;
    std::vector<Arg> m_args;
    int m_stems = 0;
    bool m_ended = false;
};

// ---- CFF writing ----

void putDictInt(QByteArray &out, int v)
{
    // Picks the shortest form that readDict understands: 391 is 391 - 108 = 283, written as F8 1B,
    // since 283 = 1 * 256 + 27.
    if (v >= -107 && v <= 107) {
        out.append(char(v + 139));
    } else if (v >= 108 && v <= 1131) {
        out.append(char((v - 108) / 256 + 247));
        out.append(char((v - 108) % 256));
    } else if (v >= -1131 && v <= -108) {
        out.append(char((-v - 108) / 256 + 251));
        out.append(char((-v - 108) % 256));
    } else if (v >= -32768 && v <= 32767) {
        out.append(char(28));
        put(out, quint32(quint16(qint16(v))), 2);
    } else {
        out.append(char(29));
        put(out, quint32(v), 4);
    }
}

// Offsets are written five bytes wide, so a DICT's size is known before its offsets are.
void putDictOffset(QByteArray &out, quint32 v)
{
    out.append(char(29));
    put(out, v, 4);
}

void putOp(QByteArray &out, int op)
{
    if (op >= 1200) {
        out.append(char(12));
        out.append(char(op - 1200));
    } else {
        out.append(char(op));
    }
}

QByteArray writeIndex(const std::vector<QByteArray> &items)
{
    QByteArray out;
    put(out, quint32(items.size()), 2);
    if (items.empty())
        return out;
    // The last offset is the largest and counts from 1, so it alone sets the width: 254 bytes of
    // data end at 255 and fit one byte, 255 bytes end at 256 and need two.
    quint32 total = 1;
    for (const QByteArray &item : items)
        total += quint32(item.size());
    const int offSize = total <= 0xff ? 1 : total <= 0xffff ? 2 : total <= 0xffffff ? 3 : 4;
    out.append(char(offSize));
    quint32 offset = 1;
    put(out, offset, offSize);
    for (const QByteArray &item : items) {
        offset += quint32(item.size());
        put(out, offset, offSize);
    }
    for (const QByteArray &item : items)
        out.append(item);
    return out;
}

// Builds a CFF table in which new glyph i is the source's glyph glyphs[i], so the list's order
// sets the numbering that cmap and hmtx must follow. Its first entry has to be glyph 0. The font
// DICTs in use are renumbered, the charstrings flattened and all the offsets laid out anew.
QByteArray cutCff(const QByteArray &cff, const std::vector<quint32> &glyphs, const QByteArray &psName)
{
    if (cff.size() < 4 || quint8(cff.at(0)) != 1)
        throw Unreadable("not a CFF table of version 1");
    // The header states its own length, and the Name INDEX starts right after it.
    const qsizetype headerSize = quint8(cff.at(2));
    const Index names = readIndex(cff, headerSize);
    const Index topDicts = readIndex(cff, names.end);
    const Index strings = readIndex(cff, topDicts.end);
    const Index globalSubrs = readIndex(cff, strings.end);
    if (topDicts.items.size() != 1)
        throw Unreadable("not one font");
    const std::vector<DictEntry> top = readDict(topDicts.items[0]);
    // The operators ROS, FDArray and FDSelect (1230, 1236, 1237) mark a CID-keyed face; the steps
    // below rely on all three.
    const DictEntry *ros = find(top, 1230);
    if (!ros || ros->values.size() != 3 || !find(top, 1236) || !find(top, 1237))
        throw Unreadable("not a CID-keyed face");
    const Index charStrings = readIndex(cff, intOperand(top, 17, 0));
    const Index fdArray = readIndex(cff, intOperand(top, 1236, 0));
    const qsizetype nSource = qsizetype(charStrings.items.size());

    // The source's font DICT of every glyph.
    std::vector<int> fdOf(size_t(nSource), 0);
    const qsizetype fdSelect = intOperand(top, 1237, 0);
    const int format = int(be(cff, fdSelect, 1));
    if (format == 0) {
        for (qsizetype g = 0; g < nSource; ++g)
            fdOf[size_t(g)] = int(be(cff, fdSelect + 1 + g, 1));
    } else if (format == 3) {
        const int ranges = int(be(cff, fdSelect + 1, 2));
        for (int r = 0; r < ranges; ++r) {
            // Ranges are three bytes each: first glyph, then font DICT. A range ends where the
            // next begins, and a closing glyph number after the last range makes the read at + 3
            // work for that one too.
            const qsizetype at = fdSelect + 3 + r * 3;
            const quint32 first = be(cff, at, 2);
            const int fd = int(be(cff, at + 2, 1));
            const quint32 next = be(cff, at + 3, 2);
            // The second test keeps a range that runs past the face's glyphs from writing outside
            // fdOf.
            for (quint32 g = first; g < next && qsizetype(g) < nSource; ++g)
                fdOf[g] = fd;
        }
    } else {
        throw Unreadable("an FDSelect format this cutter does not read");
    }

    std::vector<int> usedFds; // new font DICT → source font DICT
    std::vector<int> newFdOf;
    std::vector<QByteArray> outCharStrings;
    QMap<int, Index> localSubrs;
    QMap<int, std::vector<DictEntry>> privates;
    for (quint32 g : glyphs) {
        if (qsizetype(g) >= nSource)
            throw Unreadable("a glyph past the face's last");
        const int fd = fdOf[g];
        if (fd < 0 || size_t(fd) >= fdArray.items.size())
            throw Unreadable("a glyph of a missing font DICT");
        // Many glyphs share a font DICT, so its private DICT and local subroutines are read just
        // once.
        if (!privates.contains(fd)) {
            const std::vector<DictEntry> fontDict = readDict(fdArray.items[size_t(fd)]);
            const int privateSize = intOperand(fontDict, 18, 0);
            const int privateAt = intOperand(fontDict, 18, 1);
            const std::vector<DictEntry> priv = readDict(cff.mid(privateAt, privateSize));
            const DictEntry *subrs = find(priv, 19);
            // The Subrs offset counts from the start of the private DICT, not of the table: a DICT
            // at 5000 with offset 40 has them at 5040. Without the entry, the empty INDEX makes a
            // local call throw.
            localSubrs.insert(fd, subrs ? readIndex(cff, privateAt + qsizetype(subrs->values.at(0))) : Index());
            privates.insert(fd, priv);
        }
        auto used = std::find(usedFds.begin(), usedFds.end(), fd);
        if (used == usedFds.end()) {
            usedFds.push_back(fd);
            // The append may move the vector's storage, so the iterator is taken again.
            used = usedFds.end() - 1;
        }
        // Font DICTs are numbered by first use: glyphs of source DICTs 5, 2, 5 get 0, 1, 0, and
        // usedFds holds 5, 2.
        newFdOf.push_back(int(used - usedFds.begin()));
        Flattener flattener(globalSubrs, localSubrs[fd]);
        outCharStrings.push_back(flattener.flatten(charStrings.items[g]));
    }
    const quint32 nGlyphs = quint32(glyphs.size());

    // Layout: header, Name, Top DICT, String and Global Subr INDEXes, charset, FDSelect,
    // CharStrings, FDArray, the private DICTs.
    const QByteArray header = QByteArray::fromHex("01000404");
    const QByteArray nameIndex = writeIndex({psName});
    // CFF has 391 standard strings, numbered from 0, so a font's own start at 391; the order here
    // fixes the numbers topDict writes.
    const QByteArray stringIndex = writeIndex({QByteArray("Adobe"), QByteArray("Identity")});
    const QByteArray globalIndex = writeIndex({});
    QByteArray charset(1, '\0'); // format 0: the CID of every glyph after the first
    // The CID is the new glyph number, so the source's CIDs do not carry over.
    for (quint32 g = 1; g < nGlyphs; ++g)
        put(charset, g, 2);
    QByteArray fdSelectOut(1, '\0'); // format 0
    for (int fd : newFdOf)
        fdSelectOut.append(char(fd));
    const QByteArray charStringIndex = writeIndex(outCharStrings);

    std::vector<QByteArray> privateBlocks;
    for (int fd : usedFds) {
        QByteArray block;
        for (const DictEntry &e : privates[fd]) {
            if (e.op == 19) // the subroutines were inlined
                continue;
            block.append(e.raw);
            putOp(block, e.op);
        }
        privateBlocks.push_back(block);
    }

    // Called twice: with zeros to learn its size, then with the real offsets. The ROS entry must
    // stay the first in the DICT, as CFF asks of CID-keyed fonts.
    auto topDict = [&](quint32 charsetAt, quint32 fdSelectAt, quint32 charStringsAt, quint32 fdArrayAt) {
        QByteArray d;
        putDictInt(d, 391); // "Adobe"
        putDictInt(d, 392); // "Identity"
        putDictInt(d, int(ros->values[2]));
        putOp(d, 1230);
        for (int op : {1207, 5}) { // FontMatrix, FontBBox as the source has them
            if (const DictEntry *e = find(top, op)) {
                d.append(e->raw);
                putOp(d, op);
            }
        }
        putDictInt(d, int(nGlyphs));
        putOp(d, 1234); // CIDCount
        putDictOffset(d, charsetAt);
        putOp(d, 15);
        putDictOffset(d, fdSelectAt);
        putOp(d, 1237);
        putDictOffset(d, charStringsAt);
        putOp(d, 17);
        putDictOffset(d, fdArrayAt);
        putOp(d, 1236);
        return d;
    };
    // Also called twice, first only for its size. The offsets assume that the private blocks
    // follow in the order of usedFds without gaps, which is how the last loop writes them.
    auto fontDicts = [&](quint32 privatesAt) {
        std::vector<QByteArray> dicts;
        quint32 at = privatesAt;
        for (size_t i = 0; i < usedFds.size(); ++i) {
            QByteArray d;
            for (const DictEntry &e : readDict(fdArray.items[size_t(usedFds[i])])) {
                if (e.op == 18 || e.op == 1238) // Private is written anew; FontName names a string left out
                    continue;
                d.append(e.raw);
                putOp(d, e.op);
            }
            putDictOffset(d, quint32(privateBlocks[i].size()));
            putDictOffset(d, at);
            putOp(d, 18);
            at += quint32(privateBlocks[i].size());
            dicts.push_back(d);
        }
        return writeIndex(dicts);
    };

    // The zeros stand for offsets of the same width, so this size is already the final one, and
    // each later offset is the one before plus the size of its part.
    const quint32 topSize = quint32(writeIndex({topDict(0, 0, 0, 0)}).size());
    const quint32 charsetAt = quint32(header.size() + nameIndex.size()) + topSize
        + quint32(stringIndex.size() + globalIndex.size());
    const quint32 fdSelectAt = charsetAt + quint32(charset.size());
    const quint32 charStringsAt = fdSelectAt + quint32(fdSelectOut.size());
    const quint32 fdArrayAt = charStringsAt + quint32(charStringIndex.size());
    const quint32 fdArraySize = quint32(fontDicts(0).size());
    const quint32 privatesAt = fdArrayAt + fdArraySize;

    QByteArray out;
    out += header;
    out += nameIndex;
    out += writeIndex({topDict(charsetAt, fdSelectAt, charStringsAt, fdArrayAt)});
    out += stringIndex;
    out += globalIndex;
    out += charset;
    out += fdSelectOut;
    out += charStringIndex;
    out += fontDicts(privatesAt);
    // Compares the offsets worked out in advance with what was really written; a part added to one
    // side only shows up here.
    if (quint32(out.size()) != privatesAt)
        throw Unreadable("the cut's layout does not add up");
    for (const QByteArray &block : privateBlocks)
        out += block;
    return out;
}

// ---- the other tables ----

QByteArray cmapTable(const QList<QPair<char16_t, quint16>> &map)
{
    // Format 4, one segment per character and the closing 0xFFFF one.
    QByteArray sub;
    const int segments = int(map.size()) + 1;
    int searchRange = 2;
    int selector = 0;
    // Finds the largest power of two within the segment count, doubled. Five characters make 6
    // segments: searchRange 8, selector 2 and a remainder of 12 - 8 = 4.
    while (searchRange * 2 <= segments * 2) {
        searchRange *= 2;
        ++selector;
    }
    put(sub, 4, 2);
    put(sub, 0, 2); // length, patched below
    put(sub, 0, 2); // language
    put(sub, quint32(segments * 2), 2);
    put(sub, quint32(searchRange), 2);
    put(sub, quint32(selector), 2);
    put(sub, quint32(segments * 2 - searchRange), 2);
    // Each segment ends and starts at the same character. Readers search the end codes in
    // ascending order, so the map has to come sorted, as makeFace builds it.
    for (const auto &m : map)
        put(sub, m.first, 2);
    put(sub, 0xffff, 2);
    put(sub, 0, 2); // reserved pad
    for (const auto &m : map)
        put(sub, m.first, 2);
    put(sub, 0xffff, 2);
    // The glyph is character plus delta modulo 65536. For U+4E2D (20013) and glyph 5 the delta is
    // 45528, and 20013 + 45528 = 65541 wraps to 5.
    for (const auto &m : map)
        put(sub, quint16(m.second - m.first), 2);
    // Sends 0xFFFF to 0xFFFF + 1, which wraps to glyph 0, the missing glyph.
    put(sub, 1, 2);
    // Zero range offsets tell the reader to use the deltas alone.
    for (int i = 0; i < segments; ++i)
        put(sub, 0, 2);
    patch(sub, 2, quint32(sub.size()), 2);

    QByteArray out;
    put(out, 0, 2);
    put(out, 2, 2);
    put(out, 0, 2); // Unicode, BMP
    put(out, 3, 2);
    // Both records point at the one subtable, which follows the 4 header bytes and two records of
    // 8.
    put(out, 20, 4);
    put(out, 3, 2); // Windows, Unicode BMP
    put(out, 1, 2);
    put(out, 20, 4);
    out += sub;
    return out;
}

QByteArray utf16be(const QString &s)
{
    QByteArray out;
    for (QChar c : s)
        put(out, c.unicode(), 2);
    return out;
}

// The source's Windows English record of a name, if it has one.
std::optional<QByteArray> sourceName(const QByteArray &name, int id)
{
    const int count = int(be(name, 2, 2));
    const qsizetype strings = be(name, 4, 2);
    for (int i = 0; i < count; ++i) {
        const qsizetype r = 6 + i * 12;
        if (be(name, r, 2) == 3 && be(name, r + 2, 2) == 1 && be(name, r + 4, 2) == 0x409
            && int(be(name, r + 6, 2)) == id) {
            const qsizetype length = be(name, r + 8, 2);
            // A record's offset counts from the string storage, whose place the table's header
            // gives.
            const qsizetype at = strings + be(name, r + 10, 2);
            if (at + length > name.size())
                throw Unreadable("a name past the table's end");
            return name.mid(at, length);
        }
    }
    return std::nullopt;
}

QByteArray nameTable(const QByteArray &source, const QString &family, const QString &style)
{
    // The source's notice and licence travel with the cut; the names are the cut's own, so it
    // never stands in for the whole face.
    QMap<int, QByteArray> records;
    for (int id : {0, 13, 14}) {
        if (const auto text = sourceName(source, id))
            records.insert(id, *text);
    }
    QString ps = family + u'-' + style;
    // PostScript names take no spaces: "My Face" and "Semi Bold" give "MyFace-SemiBold".
    ps.remove(u' ');
    records.insert(1, utf16be(family));
    records.insert(2, utf16be(style));
    records.insert(3, utf16be(ps));
    records.insert(4, utf16be(family + u' ' + style));
    records.insert(6, utf16be(ps));
    QByteArray out;
    put(out, 0, 2);
    put(out, quint32(records.size()), 2);
    // The strings start after the header and the records: 8 records put them at 6 + 8 * 12 = 102.
    // The offsets in the records count from there.
    put(out, quint32(6 + records.size() * 12), 2);
    QByteArray strings;
    // The map runs by ascending name number, the order the table's records need.
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        put(out, 3, 2);
        put(out, 1, 2);
        put(out, 0x409, 2);
        put(out, quint32(it.key()), 2);
        put(out, quint32(it.value().size()), 2);
        put(out, quint32(strings.size()), 2);
        strings += it.value();
    }
    return out + strings;
}

// Sums the table as big-endian 32-bit words, wrapping on overflow. The zero padding counts only
// for the sum, so a 54-byte table is summed as 56.
quint32 checksum(const QByteArray &table)
{
    QByteArray padded = table;
    while (padded.size() % 4)
        padded.append('\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += be(padded, i, 4);
    return sum;
}

QByteArray writeFont(const QMap<QByteArray, QByteArray> &tables)
{
    const int n = int(tables.size());
    int power = 1;
    int selector = 0;
    // For 9 tables power is 8 and selector 3, which gives a search range of 128 and a remainder of
    // 144 - 128 = 16.
    while (power * 2 <= n) {
        power *= 2;
        ++selector;
    }
    QByteArray out;
    put(out, 0x4f54544f, 4); // 'OTTO'
    put(out, quint32(n), 2);
    put(out, quint32(power * 16), 2);
    put(out, quint32(selector), 2);
    put(out, quint32(n * 16 - power * 16), 2);
    // The first table follows the directory: with 9 tables at 12 + 16 * 9 = 156.
    quint32 at = quint32(12 + 16 * n);
    QByteArray body;
    qsizetype headAt = -1;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) { // QMap keeps the tags sorted
        out.append(it.key());
        put(out, checksum(it.value()), 4);
        put(out, at + quint32(body.size()), 4);
        // The directory holds the length without padding, while the body is padded so that the
        // next table starts on a multiple of four.
        put(out, quint32(it.value().size()), 4);
        if (it.key() == "head")
            headAt = qsizetype(at) + body.size();
        body += it.value();
        while (body.size() % 4)
            body.append('\0');
    }
    out += body;
    // The adjustment makes the whole file sum to the constant the format prescribes. It must be
    // taken last, with the field itself still zero, as makeFace leaves it.
    if (headAt >= 0)
        patch(out, headAt + 8, 0xb1b0afbau - checksum(out), 4);
    return out;
}

// Maps each distinct character of the text to a glyph, has cutCff cut those glyphs, and rebuilds
// the remaining tables around the new numbering. A character or table the source lacks throws, so
// a partial face is never returned.
QByteArray makeFace(const QRawFont &font, const QString &family, const QString &text)
{
    QList<char16_t> characters;
    for (QChar c : text) {
        // The format 4 cmap holds 16-bit codes only.
        if (c.isHighSurrogate() || c.isLowSurrogate())
            throw Unreadable("a title outside the basic plane");
        if (!characters.contains(c.unicode()))
            characters.append(c.unicode());
    }
    // The cmap's search order and the first and last character in OS/2 depend on this sort.
    std::sort(characters.begin(), characters.end());

    std::vector<quint32> glyphs{0}; // .notdef first
    QList<QPair<char16_t, quint16>> cmap;
    for (char16_t c : characters) {
        const QList<quint32> g = font.glyphIndexesForString(QString(QChar(c)));
        if (g.size() != 1 || g.first() == 0)
            throw Unreadable("the face lacks a title's character");
        // The list's size before the append is the glyph's new number: for "AB", A gets 1 and B
        // gets 2.
        cmap.append({c, quint16(glyphs.size())});
        glyphs.push_back(g.first());
    }

    // The source's style name (its weight's), ASCII as every style name the platform's faces use.
    const QByteArray name = font.fontTable("name");
    QString style;
    if (name.size() >= 6) {
        if (const auto text = sourceName(name, 2)) {
            for (qsizetype i = 0; i + 1 < text->size(); i += 2)
                style += QChar(char16_t(be(*text, i, 2)));
        }
    }
    if (style.isEmpty() || style.contains(QRegularExpression(QStringLiteral("[^A-Za-z ]"))))
        throw Unreadable("no style name");
    // Built as in nameTable, so that the CFF font name and name record 6 agree; change both
    // together.
    QString ps = family + u'-' + style;
    ps.remove(u' ');
    const QByteArray cff = cutCff(font.fontTable("CFF "), glyphs, ps.toLatin1());

    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray hmtx = font.fontTable("hmtx");
    const QByteArray os2 = font.fontTable("OS/2");
    const QByteArray post = font.fontTable("post");
    // These sizes cover the fixed parts read and patched below, such as the two OS/2 fields at 64
    // and 66, which end at byte 68.
    if (head.size() < 54 || hhea.size() < 36 || os2.size() < 68 || post.size() < 32 || name.size() < 6)
        throw Unreadable("the face lacks a table");
    if (be(head, 18, 2) != 1000)
        throw Unreadable("a face not drawn on 1000 units");

    QMap<QByteArray, QByteArray> tables;
    tables.insert("CFF ", cff);
    QByteArray newHead = head.left(54);
    patch(newHead, 8, 0, 4); // checkSumAdjustment, set over the whole font
    tables.insert("head", newHead);
    QByteArray newHhea = hhea.left(36);
    // Every glyph of the cut gets its own advance and bearing pair, so the count of pairs equals
    // the glyph count.
    patch(newHhea, 34, quint32(glyphs.size()), 2);
    tables.insert("hhea", newHhea);
    const quint32 longMetrics = be(hhea, 34, 2);
    QByteArray newHmtx;
    for (quint32 g : glyphs) {
        if (longMetrics == 0)
            throw Unreadable("no horizontal metrics");
        // Glyphs past the source's pairs share the last advance and have just a bearing after the
        // pairs. With 10 pairs, glyph 12 takes the advance at 9 * 4 = 36 and the bearing at 40 + 2
        // * 2 = 44.
        const quint32 advance = be(hmtx, qsizetype(std::min(g, longMetrics - 1)) * 4, 2);
        const quint32 lsb = g < longMetrics ? be(hmtx, qsizetype(g) * 4 + 2, 2)
                                            : be(hmtx, qsizetype(longMetrics) * 4 + qsizetype(g - longMetrics) * 2, 2);
        put(newHmtx, advance, 2);
        put(newHmtx, lsb, 2);
    }
    tables.insert("hmtx", newHmtx);
    QByteArray maxp;
    // Version 0.5, the form for CFF outlines, holds nothing but the glyph count.
    put(maxp, 0x00005000, 4);
    put(maxp, quint32(glyphs.size()), 2);
    tables.insert("maxp", maxp);
    QByteArray newOs2 = os2;
    patch(newOs2, 64, characters.first(), 2);
    patch(newOs2, 66, characters.last(), 2);
    tables.insert("OS/2", newOs2);
    QByteArray newPost = post.left(32);
    // Version 3 ends with the 32-byte header, so the source's name list can be left off.
    patch(newPost, 0, 0x00030000, 4); // no glyph names
    tables.insert("post", newPost);
    tables.insert("cmap", cmapTable(cmap));
    tables.insert("name", nameTable(name, family, style));
    return writeFont(tables);
}

} // namespace

int main(int argc, char **argv)
{
    // The arguments are touched only when all five are there; otherwise the empty set leads to the
    // usage text.
    const QByteArray set = argc == 6 ? QByteArray(argv[1]) : QByteArray();
    if (set != "titles" && set != "texts") {
        std::fprintf(stderr, "usage: qn-title-face <titles|texts> <family> <weight> <family-to-write> <output.otf>\n");
        return 2;
    }
    // A build step never opens a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Repeated characters do no harm, as makeFace takes each one once.
    QString text;
    if (set == "titles") {
        for (const char16_t *title : kAMWelcomeTitles)
            text += QString::fromUtf16(title);
    } else {
        for (const char16_t *subtitle : kAMWelcomeSubtitles)
            text += QString::fromUtf16(subtitle);
        text += QString::fromUtf16(kAMWelcomeLoginText) + QString::fromUtf16(kAMWelcomeRegisterText);
        text += QString::fromUtf16(kPZTestToolTitle);
    }
    QByteArray face;
    QFont font(QString::fromLocal8Bit(argv[2]));
    font.setWeight(QFont::Weight(QByteArray(argv[3]).toInt()));
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Font matching needs the application object made above, and the writing system steers it to a
    // face that covers Simplified Chinese.
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
    try {
        if (!raw.isValid())
            throw Unreadable("no face for the family");
        face = makeFace(raw, QString::fromLocal8Bit(argv[4]), text);
    } catch (const Unreadable &e) {
        std::fprintf(stderr, "qn-title-face: %s: the texts keep the installed face\n", e.what());
        // The empty face is still written below and the exit code stays 0, so a face that cannot
        // be cut does not fail the build.
        face.clear();
    }
    QSaveFile out(QString::fromLocal8Bit(argv[5]));
    // QSaveFile replaces the target only at commit, so a failed write leaves an earlier output as
    // it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(face) != face.size() || !out.commit()) {
        std::fprintf(stderr, "qn-title-face: cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
