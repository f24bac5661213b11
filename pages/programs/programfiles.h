// What the program page puts into files and frames, apart from the page:
// the two program-file formats (raw images, accepted by exact size), their
// extensions and dialog filters per model, the default file name, the store
// name's 20 bytes and the logo bitmap made from a picture.
#pragma once

#include "cdevicedata.h"

#include <QByteArray>
#include <QString>

class QImage;

namespace programfiles {

// A single-program file is one image; an all-program file user programs
// 1..30 in order. Neither has a header.
constexpr qint64 kSingleSize = proto::kImageSize;
constexpr qint64 kAllSize = qint64(proto::kImageSize) * proto::kUserPrograms;

// "P48" / "A48" and so on; empty for a model this program does not know.
QString singleextension(byte model);
QString allextension(byte model);
// "Program File (*.P48)"; empty for an unknown model.
QString singlefilter(byte model);
QString allfilter(byte model);

// A program name as a file name: no white space around it, no path
// separators or control characters in it.
QString defaultfilename(const QString &programname);

// The name a program file is saved under: the chosen name with ".ext"
// appended, unless it ends with that extension already or the user typed
// another one (a name other than the proposed one, with a suffix). The
// proposed name itself may hold a dot ("MIX 1.5") and still gets one.
QString savefilename(const QString &chosen, const QString &proposed, const QString &ext);

// The store name as it goes out: padded to 20 characters, in the device's
// code page, cut at a character boundary and padded with spaces to 20 bytes.
QByteArray storenamebytes(const QString &name);

QByteArray imagebytes(const programimage &image);
// Image `index` of `bytes` (1664 bytes each); false when it does not fit.
bool readimage(const QByteArray &bytes, int index, programimage &image);

} // namespace programfiles

namespace logobitmap {

constexpr int kWidth = 132;
constexpr int kHeight = 32;
constexpr int kBytes = kWidth * kHeight / 8;   // 528: 4 pages of 132
constexpr int kDarkBelow = 253;                // gray values below are dark

// The one-bit logo of a picture's top-left 132 x 32 pixels: page y / 8, byte
// page * 132 + x, bit 1 << (y % 8), set for a dark pixel. Positions outside
// a smaller picture stay clear.
void frompicture(const QImage &picture, byte *bitmap);

} // namespace logobitmap
