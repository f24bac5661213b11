// Where the link keeps what the machine registry held: the TCP settings key
// (TCPFLAG, IP, PORT) and the extra serial port names (SERIALCOMM). On
// Windows these are the same key paths in the registry under
// HKEY_CURRENT_USER, which a user may write without administrator rights;
// elsewhere they are groups of the program's native settings file in the
// user's configuration folder. Value names and types are the same in both.
#pragma once

#include <QSettings>

#include <memory>

namespace linksettings {

constexpr const char *kTcpKey = "SOFTWARE\\TCPSETTING";
constexpr const char *kSerialKey = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

// Values under kTcpKey.
constexpr const char *kTcpFlag = "TCPFLAG";   // text: "COM" or "TCP"
constexpr const char *kIp = "IP";             // text: dotted IPv4 address
constexpr const char *kPort = "PORT";         // 32-bit number

// Settings opened on one key; the values are read and written by name.
std::unique_ptr<QSettings> openkey(const char *key);

} // namespace linksettings
