#include "devicetext.h"

#include <QStringDecoder>
#include <QStringEncoder>

// GBK where the converter knows it; otherwise the system code page, which is
// GBK on the Chinese Windows installations the processors ship with.
static const char *const kDeviceCodec = "GBK";

QString fromdevicetext(const QByteArray &bytes)
{
    QStringDecoder dec(kDeviceCodec);
    if (!dec.isValid())
        dec = QStringDecoder(QStringConverter::System);
    return dec.decode(bytes);
}

QByteArray todevicetext(const QString &text)
{
    QStringEncoder enc(kDeviceCodec);
    if (!enc.isValid())
        enc = QStringEncoder(QStringConverter::System);
    return enc.encode(text);
}
