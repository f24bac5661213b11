// Numbers as every program writes and reads them: '.' as the decimal point
// and no group separators, whatever locale the user runs under. On Unix Qt
// hands the environment's locale to the C library (printf-style formatting)
// and to its number widgets (spin boxes, validators), so neither is left to
// the environment.
#pragma once

#include <QLocale>
#include <QString>

namespace numbertext {

// The value in fixed point with the given decimals, rounded from its exact
// binary value with a tie going to the even last digit (as the C library
// rounds), without padding.
QString fixed(double value, int decimals);

// The locale of the number boxes and validators: the C locale, which writes
// no group separators and here takes none either.
QLocale locale();

} // namespace numbertext
