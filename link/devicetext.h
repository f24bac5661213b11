// Texts stored in the processor (program names, passwords) are GBK bytes.
#pragma once

#include <QByteArray>
#include <QString>

QString fromdevicetext(const QByteArray &bytes);
QByteArray todevicetext(const QString &text);
