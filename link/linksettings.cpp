/*
 * Opens the store for one key path, owned by the caller, so that bare value names work on either
 * platform.
 */
#include "linksettings.h"

#include <QString>

namespace linksettings {

std::unique_ptr<QSettings> openkey(const char *key)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + QLatin1String(key),
                                       QSettings::NativeFormat);
#else
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("procctl"), QStringLiteral("link"));
    // QSettings nests groups on '/'. The group stays open, so IP lands under
    // SOFTWARE/TCPSETTING/IP.
    settings->beginGroup(QString::fromLatin1(key).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return settings;
#endif
}

} // namespace linksettings
