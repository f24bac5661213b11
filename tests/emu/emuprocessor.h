// One emulated processor for the tests: its settings image, stored programs,
// names, lock, logo, and the protocol that turns a request frame into the
// reply frames a processor would send. No transport here: bytes in, bytes out.
#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

#include "protocol.h"

class EmuProcessor
{
public:
    EmuProcessor(uint8_t modelcode, uint8_t deviceid);

    // The built-in default program, byte for byte.
    static QByteArray defaultImage();

    // One whole, checksum-valid request frame addressed to this processor.
    // Applies it and returns the reply frames (none, one or more). A request
    // whose payload is too short, or whose channel, band, program, block or
    // row is out of range, changes nothing and gets no reply.
    QList<QByteArray> handle(const QByteArray &request);

    // Replies normally carry no checksum; with this on, one checksum byte
    // (same rule as requests) goes before the trailer.
    void setReplyChecksum(bool on) { withchecksum = on; }
    bool replychecksum() const { return withchecksum; }
    // The replies whose data the PC does not read carry this many more data
    // bytes: a processor whose firmware pads them.
    void setPadding(int bytes) { padding = bytes; }
    // After a gain command that changes a mute, also send the 0x57 read-back.
    void setMuteReadback(bool on) { mutereadback = on; }

    // Image of program 0 (the current settings) or 1..kPrograms; null otherwise.
    QByteArray *image(int program);
    // The 12 mute bytes of the current settings, in channel order.
    QByteArray mutes() const;

    uint8_t model;
    uint8_t id;

    QByteArray current;                          // program 0, kImageSize bytes
    QByteArray programs[proto::kPrograms + 1];   // [1..30] user, [31..40] presets
    QByteArray names[proto::kPrograms + 1];      // kNameLen bytes, space padded
    bool exists[proto::kPrograms + 1] = {};
    // Blocks written with 0x60 gather here until all 26 have arrived.
    QByteArray uploads[proto::kPrograms + 1];
    uint32_t uploadmask[proto::kPrograms + 1] = {};

    uint8_t lockstate = 0;                       // 0 open, 1..4 locked level
    QByteArray password;                         // kPasswordLen bytes
    uint8_t curprogram = 0;
    QByteArray logo;                             // kLogoRows x kLogoRowSize
    int logorows = 0;                            // logo rows received
    bool connected = false;
    QByteArray levels;                           // 12 meter bytes for 0x56

    QList<QByteArray> requests;                  // every request handled, whole frame

private:
    void resetprograms();
    QByteArray reply(uint8_t cmd, const QByteArray &data) const;
    QByteArray ack(uint8_t cmd, const QByteArray &payload) const;

    bool withchecksum = false;
    int padding = 0;
    bool mutereadback = true;
};
