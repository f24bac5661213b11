// skingen: draws every skin of the program's resource tree.
//
//   skingen OUTDIR [--sheet FILE]
//
// writes each picture of the skin table to OUTDIR plus its resource path
// (OUTDIR/back/skin/background.png for ":/back/skin/background.png"), the
// Windows program icon to OUTDIR/procctl.ico and,
// with --sheet, a contact sheet of all of them to FILE for a quick look.
//
// The output depends on nothing but this source and the Qt version: no
// clock, no random numbers, no system fonts (words are drawn with the
// stroke font).  A picture with at most 256 colours is stored as an indexed
// PNG, which the program reads back unchanged; the rest as 24- or 32-bit
// PNG.

#include "painters.h"
#include "skintable.h"
#include "strokefont.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPainter>

#include <cstdio>

namespace {

// 3780 dots per metre (96 dpi), so that no screen setting ends up in the files.
constexpr int kDotsPerMeter = 3780;

QImage indexedCopy(const QImage &argb)
{
    QHash<QRgb, int> index;
    QList<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (!index.contains(line[x])) {
                if (colours.size() == 256)
                    return QImage();
                index.insert(line[x], int(colours.size()));
                colours.append(line[x]);
            }
        }
    }
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(colours);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            dst[x] = uchar(index.value(line[x]));
    }
    return out;
}

bool opaque(const QImage &argb)
{
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

bool writeImage(const QImage &img, const QString &file)
{
    QImage out = indexedCopy(img);
    if (out.isNull())
        out = opaque(img) ? img.convertToFormat(QImage::Format_RGB32) : img;
    out.setDotsPerMeterX(kDotsPerMeter);
    out.setDotsPerMeterY(kDotsPerMeter);
    QImageWriter writer(file, "png");
    writer.setCompression(100); // 0..100 for PNG; 100 = zlib level 9
    if (!writer.write(out)) {
        std::fprintf(stderr, "skingen: cannot write %s: %s\n", qPrintable(file),
                     qPrintable(writer.errorString()));
        return false;
    }
    // Read it back: what the program will see must be what was drawn.
    const QImage back = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (back != img) {
        std::fprintf(stderr, "skingen: %s does not read back as drawn\n", qPrintable(file));
        return false;
    }
    return true;
}

// All skins side by side on a neutral background, large ones scaled down.
QImage contactSheet(const QList<QImage> &images)
{
    constexpr int cellW = 220, cellH = 170, columns = 8;
    const int rows = int((images.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(92, 96, 102));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < images.size(); ++i) {
        const QRect cell((i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
        const QImage &img = images.at(i);
        QSize fit = img.size();
        if (fit.width() > cellW - 10 || fit.height() > cellH - 30)
            fit.scale(cellW - 10, cellH - 30, Qt::KeepAspectRatio);
        const QRect target(cell.left() + (cellW - fit.width()) / 2, cell.top() + 5 + (cellH - 30 - fit.height()) / 2,
                           fit.width(), fit.height());
        p.drawImage(target, img);
        const QString name = QFileInfo(QString::fromLatin1(skin::table[i].path)).completeBaseName();
        strokefont::drawCentered(p, name, QRectF(cell.left(), cell.bottom() - 20, cellW, 12), 7,
                                 QColor(20, 20, 20), 1.0);
    }
    return sheet;
}

// The program's icon for Windows: the logo at 128, 48, 32 and 16 pixels in
// 32-bit colour and at 32 and 16 in 8-bit colour, each image stored as PNG
// inside the icon file.
bool writeIcon(const QString &file)
{
    struct Entry {
        int size;
        bool indexed;
    };
    const Entry entries[] = {{128, false}, {48, false}, {32, false}, {16, false}, {32, true}, {16, true}};
    QList<QByteArray> pngs;
    for (const Entry &e : entries) {
        // Drawn as the 37-pixel logo on a finer grid, so every size is sharp.
        constexpr int kLogo = 37;
        const skin::Spec spec{"/icon", kLogo, kLogo, skin::Look::Logo, 0, skin::Glyph::None, nullptr};
        QImage img(e.size, e.size, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(qreal(e.size) / kLogo);
        img.fill(Qt::transparent);
        paintSkin(img, spec);
        img = img.convertToFormat(QImage::Format_ARGB32);
        img.setDevicePixelRatio(1);
        if (e.indexed)
            img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!img.save(&buffer, "png"))
            return false;
        pngs.append(png);
    }
    QByteArray ico;
    QDataStream s(&ico, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(pngs.size());
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (int i = 0; i < int(pngs.size()); ++i) {
        const Entry &e = entries[i];
        s << quint8(e.size >= 256 ? 0 : e.size) << quint8(e.size >= 256 ? 0 : e.size)
          << quint8(0) << quint8(0) << quint16(1) << quint16(e.indexed ? 8 : 32)
          << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        s.writeRawData(png.constData(), int(png.size()));
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: skingen OUTDIR [--sheet FILE]\n");
        return 2;
    }
    const QDir out(args.at(1));
    QString sheetFile;
    const int sheetArg = int(args.indexOf(QStringLiteral("--sheet")));
    if (sheetArg > 0 && sheetArg + 1 < args.size())
        sheetFile = args.at(sheetArg + 1);

    QList<QImage> images;
    bool ok = true;
    for (const skin::Spec &spec : skin::table) {
        QImage img(spec.width, spec.height, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        paintSkin(img, spec);
        img = img.convertToFormat(QImage::Format_ARGB32);
        const QString file = out.filePath(QString::fromLatin1(spec.path).mid(1));
        QDir().mkpath(QFileInfo(file).absolutePath());
        ok = writeImage(img, file) && ok;
        images.append(img);
    }
    std::printf("skingen: %d skins written to %s\n", int(images.size()), qPrintable(out.absolutePath()));

    const QString icon = out.filePath(QStringLiteral("procctl.ico"));
    if (!writeIcon(icon)) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(icon));
        ok = false;
    }

    if (!sheetFile.isEmpty()) {
        if (!contactSheet(images).save(sheetFile))
            ok = false;
    }
    return ok ? 0 : 1;
}
