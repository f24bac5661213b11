/*
 * Turns names, models and program images into the strings and bytes that go into files and frames,
 * and a picture into one-bit logo data. The extension helpers form a chain in which an unknown
 * model gives an empty string, and that emptiness passes on through the extension to the dialog
 * filter. Image access works on fixed-size blocks without a header, so a position in a file is
 * just index times block size.
 */
#include "programfiles.h"

#include "devicetext.h"

#include <QFileInfo>
#include <QImage>
#include <cstring>

using namespace proto;

namespace programfiles {

namespace {

QString modeldigits(byte model)
{
    switch (model) {
    case kModel48:
        return QStringLiteral("48");
    case kModel26:
        return QStringLiteral("26");
    case kModel24:
        return QStringLiteral("24");
    default:
        return {};
    }
}

QString extension(const char *letter, byte model)
{
    const QString digits = modeldigits(model);
    return digits.isEmpty() ? QString() : QLatin1String(letter) + digits;
}

QString filter(const QString &ext)
{
    return ext.isEmpty() ? QString() : QStringLiteral("Program File (*.%1)").arg(ext);
}

} // namespace

QString singleextension(byte model) { return extension("P", model); }
QString allextension(byte model) { return extension("A", model); }
QString singlefilter(byte model) { return filter(singleextension(model)); }
QString allfilter(byte model) { return filter(allextension(model)); }

QString defaultfilename(const QString &programname)
{
    QString out;
    for (const QChar c : programname) {
        // The drive colon counts as a separator too, for Windows.
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':');
        if (!separator && c.category() != QChar::Other_Control)
            out.append(c);
    }
    // Trimming comes last, so a space laid bare by a dropped character goes too: "/ MIX" becomes
    // "MIX".
    return out.trimmed();
}

QString savefilename(const QString &chosen, const QString &proposed, const QString &ext)
{
    if (chosen.isEmpty() || ext.isEmpty())
        return chosen;
    const QFileInfo info(chosen);
    const QString file = info.fileName();
    if (file.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive))
        return chosen;
    // "a.txt" against the proposal "MIX" is kept as typed; "MIX 1.5" equal to its proposal goes on
    // and gets the extension.
    if (file != proposed && !info.suffix().isEmpty())
        return chosen;
    // A final dot is reused: "MIX." becomes "MIX.P48", not "MIX..P48".
    return chosen.endsWith(QLatin1Char('.')) ? chosen + ext : chosen + QLatin1Char('.') + ext;
}

QByteArray storenamebytes(const QString &name)
{
    QString padded = name;
    while (padded.size() < kNameLen)
        padded.append(QLatin1Char(' '));
    QByteArray out;
    // Whole characters only: a two-byte character that would end past byte
    // 20 is left out rather than halved.
    for (int i = 0; i < padded.size();) {
        // A surrogate pair is converted in one piece, since neither half is a character by itself.
        const int len = padded.at(i).isHighSurrogate() && i + 1 < padded.size() ? 2 : 1;
        const QByteArray bytes = todevicetext(padded.mid(i, len));
        if (out.size() + bytes.size() > kNameLen)
            break;
        out.append(bytes);
        i += len;
    }
    // The loop may stop at 19 bytes before a two-byte character; the missing byte becomes a space
    // here.
    return out.leftJustified(kNameLen, ' ', true);
}

QByteArray imagebytes(const programimage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), kImageSize);
}

bool readimage(const QByteArray &bytes, int index, programimage &image)
{
    // Computed in 64 bits, so a large index cannot wrap round and pass the bounds check.
    const qint64 at = qint64(index) * kImageSize;
    if (index < 0 || at + kImageSize > bytes.size())
        return false;
    std::memcpy(image.data(), bytes.constData() + at, kImageSize);
    return true;
}

} // namespace programfiles

namespace logobitmap {

void frompicture(const QImage &picture, byte *bitmap)
{
    // The loops below only set bits, so the clear ones have to come from here.
    std::memset(bitmap, 0, kBytes);
    const int w = std::min(kWidth, picture.width());
    const int h = std::min(kHeight, picture.height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y);
            // The weights add up to 32, so white stays 255.
            const int gray = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32;
            if (gray < kDarkBelow)
                bitmap[(y / 8) * kWidth + x] |= byte(1u << (y % 8));
        }
    }
}

} // namespace logobitmap
