// Hex text: every byte as two lowercase digits, no separators. Requests are
// built and reply fields delivered in this form.
#pragma once

#include <QByteArray>
#include <QString>

QString bytestohexstr(const QByteArray &bytes);
// Blanks before a pair are skipped; conversion stops at the first pair that
// is not two hex digits, and an unpaired last digit is ignored.
QByteArray hexstrtobytes(const QString &text);
// Byte i of a hex text, 0 beyond its end: short replies read as zeros.
unsigned char hexbyte(const QByteArray &bytes, int i);
// Two lowercase digits for one byte.
QString hex2(int value);
