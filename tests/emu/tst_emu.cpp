/*
 * Exercises an emulated processor and the emulated line that carries its frames, checking exact
 * bytes on both sides. Some tests hand a built request straight to a processor's handle() and
 * compare the returned frames and the settings image. The others attach processors to a line, push
 * bytes in with receive(), run the event loop through drain() and then inspect what the line has
 * written. Replies leave only from the event loop, so written and repliesSent mean nothing until
 * drain() has returned. Each test builds its own processors and line, so no settings, faults or
 * held replies pass from one test or data row to the next.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "emuline.h"
#include "emuprocessor.h"
#include "protocol.h"

using namespace proto;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a mistyped digit gives shorter
// or shifted bytes rather than an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Run the event loop until every queued write has gone out.
bool drain(EmuLine &line)
{
    // The limit of 2000 ms keeps a queue that never empties from hanging the run. The result is a
    // bool because a QVERIFY in here would only leave this helper, while the caller's
    // QVERIFY(drain(line)) ends the test itself.
    QElapsedTimer t;
    t.start();
    while (line.pending() > 0 && t.elapsed() < 2000)
        QTest::qWait(1);
    // Asks the queue again instead of looking at the clock, so a queue that emptied right at the
    // limit still counts as drained.
    return line.pending() == 0;
}

// Neither helper checks the size, so the frame must be known to be there and to reach at least its
// length byte.
uint8_t replycmd(const QByteArray &r) { return uint8_t(r[kPosCmd]); }
// The cast matters where char is signed: a length of 0x80 or more would otherwise turn negative.
// Cutting by the length byte leaves out the trailer, and also the checksum byte when there is one.
QByteArray replydata(const QByteArray &r) { return r.mid(kPosData, uint8_t(r[kPosLen])); }

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test of its own: it fills the table for the slot of the same name, which then runs once
// per row.
class TstEmu : public QObject
{
    Q_OBJECT

private slots:
    void framebuilders();
    void defaultimage_data();
    void defaultimage();
    void parser_data();
    void parser();
    void addressing_data();
    void addressing();
    void parameters_data();
    void parameters();
    void replies_data();
    void replies();
    void replychecksum();
    void disguisedbyte_data();
    void disguisedbyte();
    void copychannel();
    void upload();
    void knobs_data();
    void knobs();
    void holdkind();
    void holdreplies();
    void answeralso();
};

void TstEmu::framebuilders()
{
    // The checksum adds id, command, length and payload and keeps the low seven bits; the model
    // byte stays out. Here 01 + 02 + 00 gives 03. In the link frame below, 01 + 54 + 0c plus the
    // twelve masks (hex 11f) make hex 180, whose low seven bits are 00.
    QCOMPARE(EmuLine::request(kModel48, 1, kCmdConnect, {}).toHex(), QByteArray("1122334801020003445566"));
    QCOMPARE(EmuLine::request(kModel48, 1, kCmdLink, hex("030304080707070810204080")).toHex(),
             QByteArray("1122334801540c03030408070707081020408000445566"));
    // A reply swaps the two markers, starting with 445566 and ending with 112233, and has no
    // checksum byte between data and trailer unless one is asked for.
    QCOMPARE(EmuLine::reply(kModel48, 1, kCmdReadLight, hex("000102030405060708090a0b")).toHex(),
             QByteArray("4455664801560c000102030405060708090a0b112233"));
}

void TstEmu::defaultimage_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // The QByteArray is spelled out because Qt Test stores a bare string literal as a QString,
    // which would not match the column type. The escape ends at M, since M is no hex digit, so
    // this is one byte 01 and then 20 name characters.
    QTest::newRow("header and name") << 0 << QByteArray("\x01MEMORY              ");
    // A first byte of 01 means muted. The gain follows low byte first: 90 01 is hex 0190, or 400,
    // the value for 0 dB.
    QTest::newRow("IN-A muted at 0 dB") << gainoffset(0) << hex("019001");
    // Channels count from 0 with the four inputs first, so OUT2 is 5 and OUT8 is 11. Bands count
    // from 0 as well.
    QTest::newRow("OUT2 band 1") << peqoffset(5, 0) << hex("0014012c011a");
    QTest::newRow("IN-D band 9") << peqoffset(3, 8) << hex("005a012c011a");
    QTest::newRow("OUT8 graphic band 31") << geqoffset(11, 30) << hex("2c01");
    // Crossover records exist for outputs only, so the index here is the output number less one:
    // OUT1 is 0, not 4.
    QTest::newRow("OUT1 crossover") << xoveroffset(0) << hex("064800060701");
    QTest::newRow("OUT2 crossover") << xoveroffset(1) << hex("060701068e01");
    QTest::newRow("limiter OUT8") << limitoffset(11) << hex("0050020a01");
    // Every channel starts linked to itself alone. The four inputs use bits 0 to 3 and the eight
    // outputs start again at bit 0, so IN-A and OUT1 both hold 01.
    QTest::newRow("link masks") << kImgLinks << hex("010204080102040810204080");
    QTest::newRow("spare") << kImgSpare << QByteArray(31, '\0');
}

void TstEmu::defaultimage()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    const QByteArray img = EmuProcessor::defaultImage();
    QCOMPARE(img.size(), kImageSize);
    // Both sides go through toHex() so that a failure prints readable bytes. A row reaching past
    // the end of the image fails too, because mid() then returns fewer bytes.
    QCOMPARE(img.mid(offset, bytes.size()).toHex(), bytes.toHex());
}

void TstEmu::parser_data()
{
    const QByteArray find = EmuLine::request(kModel48, 1, kCmdFind, {});
    QByteArray badsum = find;
    // With no payload, the byte at index 7 is the checksum: three head bytes, then model, id,
    // command and length at 3 to 6. Flipping one bit spoils the sum and leaves the framing intact.
    badsum[7] = char(badsum[7] ^ 0x01);
    // Announces 5 payload bytes, so it swallows the head of the good frame.
    const QByteArray shortframe = hex("112233480101") + QByteArray(1, 5);

    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("bytewise");
    QTest::addColumn<int>("replies");
    QTest::addColumn<int>("bad");
    QTest::newRow("link frame off the wire") << hex("1122334801540c03030408070707081020408000445566") << true
                                             << 1 << 0;
    QTest::newRow("two frames, bytewise") << find + find << true << 2 << 0;
    // The noise ends in 11 22, the start of a head, and the next byte is 11 again. The parser has
    // to take that 11 as a new start, or it would miss the good frame.
    QTest::newRow("noise and a split head") << hex("00ff1122") + find << true << 1 << 0;
    QTest::newRow("bad checksum") << badsum + find << false << 1 << 1;
    QTest::newRow("bad checksum, bytewise") << badsum + find << true << 1 << 1;
    // The five announced bytes are 11 22 33 48 01 of the good frame, and the place for the trailer
    // then holds bytes that are not 445566. The parser must count one bad frame and search again
    // from inside it; dropping all it had consumed would lose the good frame's head.
    QTest::newRow("head inside a bad frame") << shortframe + find << true << 1 << 1;
}

void TstEmu::parser()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, bytewise);
    QFETCH(int, replies);
    QFETCH(int, bad);

    EmuProcessor p(kModel48, 1);
    EmuLine line;
    line.addProcessor(&p);
    // Single bytes check that the parser keeps its state between calls; the whole stream at once
    // checks that it goes on after the first frame in a buffer.
    if (bytewise) {
        for (char c : stream)
            line.receive(QByteArray(1, c));
    } else {
        line.receive(stream);
    }
    QVERIFY(drain(line));
    QCOMPARE(line.badFrames, bad);
    QCOMPARE(line.repliesSent, replies);
    // Each good frame in these rows earns exactly one reply, so the same number serves for both
    // counts. It also shows that a bad frame never reaches the processor.
    QCOMPARE(p.requests.size(), replies);
}

void TstEmu::addressing_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("answerer");
    // The casts to int are needed because Qt Test demands that each value has exactly the type its
    // column was declared with.
    QTest::newRow("first") << int(kModel48) << 1 << 0;
    QTest::newRow("second") << int(kModel48) << 2 << 1;
    QTest::newRow("same id, other model") << int(kModel26) << 1 << 2;
    QTest::newRow("nobody") << int(kModel24) << 1 << -1;
}

void TstEmu::addressing()
{
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(int, answerer);

    EmuProcessor a(kModel48, 1), b(kModel48, 2), c(kModel26, 1);
    EmuProcessor *all[] = {&a, &b, &c};
    EmuLine line;
    for (EmuProcessor *p : all)
        line.addProcessor(p);
    line.receive(EmuLine::request(uint8_t(model), uint8_t(id), kCmdConnect, {}));
    QVERIFY(drain(line));

    // Looks at all three processors, since model and id must both match: the first and third share
    // id 1, the first and second share a model.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(all[i]->requests.size(), i == answerer ? 1 : 0);
    if (answerer < 0) {
        QVERIFY(line.written.isEmpty());
    } else {
        QCOMPARE(line.written.size(), 1);
        // Six bytes cover the head, model, id and command, enough to tell who answered and to
        // what.
        QCOMPARE(line.written[0].left(6).toHex(),
                 (QByteArray(reinterpret_cast<const char *>(kRepHead), 3) + char(model) + char(id)
                  + char(kCmdConnect)).toHex());
    }
}

void TstEmu::parameters_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // A payload starts with a channel code, not an index: inputs are 00 to 03 and outputs 10 to
    // 17. Code 10 is therefore index 4, and the bytes after it land unchanged in the gain record.
    QTest::newRow("gain OUT1") << int(kCmdGain) << hex("10009001") << gainoffset(4) << hex("009001");
    QTest::newRow("delay IN-A on") << int(kCmdDelay) << hex("00077481") << delayoffset(0) << hex("077481");
    QTest::newRow("limiter OUT8") << int(kCmdLimit) << hex("170102030405") << limitoffset(11) << hex("0102030405");
    QTest::newRow("peq OUT8 band 4") << int(kCmdPeqBand) << hex("170385ee0082001a") << peqoffset(11, 3)
                                     << hex("85ee0082001a");
    QTest::newRow("geq IN-C band 31") << int(kCmdGeqBand) << hex("021e2c81") << geqoffset(2, 30) << hex("2c81");
    QTest::newRow("eq bypass OUT2") << int(kCmdEqBypass) << hex("1111") << kImgFlags + 5 << hex("11");
    // The second byte picks the filter: 00 writes the first three bytes of the crossover record,
    // 01 the last three, hence the + 3 in the low-pass row.
    QTest::newRow("high-pass OUT1") << int(kCmdCrossover) << hex("1000074800") << xoveroffset(0) << hex("074800");
    QTest::newRow("low-pass OUT8") << int(kCmdCrossover) << hex("1701058e01") << xoveroffset(7) + 3
                                   << hex("058e01");
    QTest::newRow("phase OUT3") << int(kCmdPhase) << hex("1201") << kImgPhase + 2 << hex("01");
    QTest::newRow("routing OUT1") << int(kCmdRouting) << hex("100a") << kImgRouting << hex("0a");
    QTest::newRow("links") << int(kCmdLink) << hex("030304080707070810204080") << kImgLinks
                           << hex("030304080707070810204080");
    // Inputs have no crossover, so code 00 must be refused. Empty bytes tell parameters() to
    // expect an untouched image and no reply.
    QTest::newRow("input code to crossover") << int(kCmdCrossover) << hex("0000074800") << 0 << QByteArray();
}

void TstEmu::parameters()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    EmuProcessor p(kModel48, 1);
    const QList<QByteArray> out = p.handle(EmuLine::request(kModel48, 1, uint8_t(cmd), payload));
    QByteArray want = EmuProcessor::defaultImage();
    // With empty bytes this replaces nothing, so the refused row is compared with the plain
    // default image.
    want.replace(offset, bytes.size(), bytes);
    QCOMPARE(p.current.toHex(), want.toHex());   // exactly these bytes changed
    if (bytes.isEmpty()) {
        QVERIFY(out.isEmpty());
        return;
    }
    QVERIFY(!out.isEmpty());
    QCOMPARE(int(replycmd(out[0])), cmd);
    // Only the gain row unmutes a channel, and only it is read back.
    QCOMPARE(out.size(), cmd == kCmdGain ? 2 : 1);
    if (cmd == kCmdGain) {
        QCOMPARE(int(replycmd(out[1])), int(kCmdMuteBack));
        // All channels start muted, so unmuting OUT1 clears only the byte at index 4 and the other
        // eleven stay 01.
        QCOMPARE(replydata(out[1]).toHex(), hex("010101010001010101010101").toHex());
    }
}

void TstEmu::replies_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("replycmd");      // -1: no reply
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("lockafter");

    // Every row starts locked at level 2 with password "secret", running preset 35.
    QTest::newRow("find") << int(kCmdFind) << QByteArray() << int(kCmdFind) << QByteArray() << 2;
    // The data reflects the state replies() sets up: 02 is the lock level and hex 23 is program
    // 35.
    QTest::newRow("connect") << int(kCmdConnect) << QByteArray() << int(kCmdConnect) << hex("00020000002300") << 2;
    QTest::newRow("name of preset 35") << int(kCmdProgramName) << hex("23") << int(kCmdProgramName)
                                       << hex("2301") + QByteArray("PRESET 35           ") << 2;
    // A name request for a program beyond the last one, 40, is still answered, with 00 for "does
    // not exist" and 20 spaces. A block number out of range, as in the block 26 row, gets no reply
    // at all.
    QTest::newRow("name of program 45") << int(kCmdProgramName) << hex("2d") << int(kCmdProgramName)
                                        << hex("2d00") + QByteArray(20, ' ') << 2;
    // Block 25, the last one, starts at 25 x 64 = 1600 and runs to the end of the image.
    QTest::newRow("block 25") << int(kCmdReadBlock) << hex("0019") << int(kCmdReadBlock)
                              << hex("0019") + EmuProcessor::defaultImage().mid(1600) << 2;
    QTest::newRow("block 26") << int(kCmdReadBlock) << hex("001a") << -1 << QByteArray() << 2;
    // The payload names the program but no block, so it is too short to act on.
    QTest::newRow("short block read") << int(kCmdReadBlock) << hex("00") << -1 << QByteArray() << 2;
    // The password follows the first byte and is padded to eight characters. A wrong one still
    // gets a reply, with 00 for refused, and the level stays at 2; the right one gets 01 and opens
    // the lock.
    QTest::newRow("unlock, wrong password") << int(kCmdLock) << hex("00") + QByteArray("wrong   ") << int(kCmdLock)
                                            << hex("00") << 2;
    QTest::newRow("unlock") << int(kCmdLock) << hex("00") + QByteArray("secret  ") << int(kCmdLock) << hex("01") << 0;
    QTest::newRow("relock, wrong password") << int(kCmdLock) << hex("84") + QByteArray("other   ") << int(kCmdLock)
                                            << hex("00") << 2;
    QTest::newRow("logo row 10") << int(kCmdLogo) << hex("0a") + QByteArray(48, '\xff') << int(kCmdLogo) << hex("0a")
                                 << 2;
}

void TstEmu::replies()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(int, replycmd);
    QFETCH(QByteArray, data);
    QFETCH(int, lockafter);

    EmuProcessor p(kModel48, 1);
    p.lockstate = 2;
    p.password = "secret  ";
    p.curprogram = 35;
    const QList<QByteArray> out = p.handle(EmuLine::request(kModel48, 1, uint8_t(cmd), payload));
    QCOMPARE(int(p.lockstate), lockafter);
    if (replycmd < 0) {
        QVERIFY(out.isEmpty());
        return;
    }
    QCOMPARE(out.size(), 1);
    // Compares the whole frame, so a wrong id, a wrong length or a stray checksum byte fails as
    // well as wrong data.
    QCOMPARE(out[0], EmuLine::reply(kModel48, 1, uint8_t(replycmd), data));
}

// With the knob on, every reply carries the request rule's checksum byte.
void TstEmu::replychecksum()
{
    EmuProcessor p(kModel48, 1);
    QVERIFY(!p.replychecksum());
    p.setReplyChecksum(true);
    QVERIFY(p.replychecksum());
    const QList<QByteArray> out = p.handle(EmuLine::request(kModel48, 1, kCmdReadBlock, hex("0019")));
    QCOMPARE(out.size(), 1);
    const QByteArray data = hex("0019") + EmuProcessor::defaultImage().mid(1600);
    QCOMPARE(out[0], EmuLine::reply(kModel48, 1, kCmdReadBlock, data, true));
    // The trailer takes the last three bytes, which puts the checksum fourth from the end.
    QCOMPARE(uint8_t(out[0].at(out[0].size() - 4)), EmuLine::checksum(1, kCmdReadBlock, data));
}

void TstEmu::disguisedbyte_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("exists");
    QTest::newRow("block 25 of the default program") << hex("0019") + EmuProcessor::defaultImage().mid(1600) << true;
    QTest::newRow("one byte") << hex("7f") << true;
    // A checksum has only seven bits, so a last data byte of 80 can never pass for one, and no
    // inserted byte can help.
    QTest::newRow("last byte with its top bit set") << hex("000180") << false;
    QTest::newRow("no data") << QByteArray() << false;
}

// Added in front of any data byte, the byte makes a reply without a checksum
// byte the very frame of a reply with one, for the shifted data.
void TstEmu::disguisedbyte()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, exists);
    // The frame keeps its old length, so with one byte added the last data byte falls where a
    // checksum would stand. The value must make the sum of the shifted data equal that byte. For
    // the single byte 7f: 01 + 61 + 01 is 63, and 63 + 1c is 7f, so the value is 1c (all hex).
    const int value = EmuLine::disguisedbyte(1, kCmdReadBlock, data);
    QCOMPARE(value >= 0, exists);
    if (!exists)
        return;
    QVERIFY(value <= 0x7f);
    // One value works at every position because the checksum is a plain sum and ignores order.
    // Adding it behind the last byte is left out: there the added byte itself would stand as the
    // checksum.
    for (int at = 0; at < data.size(); ++at) {
        QByteArray damaged = EmuLine::reply(kModel48, 1, kCmdReadBlock, data);
        damaged.insert(kPosData + at, char(value));
        QByteArray shifted = data;
        shifted.insert(at, char(value));
        // Drops the last data byte, which the longer frame now offers as its checksum, so the data
        // is back to the announced length.
        shifted.chop(1);
        QCOMPARE(damaged.toHex(), EmuLine::reply(kModel48, 1, kCmdReadBlock, shifted, true).toHex());
    }
}

void TstEmu::copychannel()
{
    EmuProcessor p(kModel48, 1);
    // The payload is the source and then the destination: OUT1 to OUT2. Their default crossovers
    // differ, so the comparison below cannot pass unless something was copied.
    p.handle(EmuLine::request(kModel48, 1, kCmdCopyChannel, hex("1011")));
    const QByteArray img = p.current;
    QCOMPARE(img.mid(xoveroffset(1), kXoverRec), img.mid(xoveroffset(0), kXoverRec));
    QCOMPARE(img.mid(peqoffset(5, 0), kPeqChannelRec), img.mid(peqoffset(4, 0), kPeqChannelRec));
    // Link masks say which channels belong together and are not part of what a copy carries over.
    QCOMPARE(img.mid(kImgLinks, kChannels), EmuProcessor::defaultImage().mid(kImgLinks, kChannels));
    // Copying from an input to an output is refused without a reply.
    QVERIFY(p.handle(EmuLine::request(kModel48, 1, kCmdCopyChannel, hex("0010"))).isEmpty());
}

void TstEmu::upload()
{
    EmuProcessor p(kModel48, 1);
    QByteArray img = EmuProcessor::defaultImage();
    img.replace(kImgName, kNameLen, "UPLOADED            ");
    // Sends the blocks last to first, which shows that completion depends on having all 26 and not
    // on seeing the highest number. The check at the top of each pass proves that the program does
    // not exist while even one block is outstanding.
    for (int b = kBlocks - 1; b >= 0; --b) {
        QVERIFY(!p.exists[7]);
        // For the last block mid() stops at the end of the image. The reply echoes only the first
        // two bytes, program and block.
        const QByteArray payload = QByteArray(1, 7) + char(b) + img.mid(kBlockSize * b, kBlockSize);
        const QList<QByteArray> out = p.handle(EmuLine::request(kModel48, 1, kCmdWriteBlock, payload));
        QCOMPARE(out, QList<QByteArray>{EmuLine::reply(kModel48, 1, kCmdWriteBlock, payload.left(2))});
    }
    QVERIFY(p.exists[7]);
    QCOMPARE(p.programs[7], img);
    QCOMPARE(p.names[7], QByteArray("UPLOADED            "));
    // An upload goes to the stored program alone; the running settings stay as they were.
    QCOMPARE(p.current, EmuProcessor::defaultImage());
}

void TstEmu::knobs_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QList<int>>("chunks");
    // Three block reads (blocks 7, 7, 8); each reply is 76 bytes.
    QTest::newRow("none") << "none" << QList<int>{76, 76, 76};
    // Each reply is cut afresh: 1 byte, 3 bytes, then the remaining 72.
    QTest::newRow("split 1, 3") << "split" << QList<int>{1, 3, 72, 1, 3, 72, 1, 3, 72};
    // The first two replies leave as one chunk of 152. The third has no partner and waits until
    // resetFaults() lets it go.
    QTest::newRow("merge") << "merge" << QList<int>{152, 76};
    QTest::newRow("drop 2nd") << "dropnth" << QList<int>{76, 76};
    QTest::newRow("drop blocks once") << "dropkind" << QList<int>{76, 76};
    QTest::newRow("drop block 7 once") << "dropblock" << QList<int>{76, 76};
    QTest::newRow("truncate 3") << "truncate" << QList<int>{73, 73, 73};
    QTest::newRow("delay 40") << "delay" << QList<int>{76, 76, 76};
    QTest::newRow("trailer in blocks") << "inject" << QList<int>{76, 76, 76};
}

void TstEmu::knobs()
{
    QFETCH(QString, knob);
    QFETCH(QList<int>, chunks);

    EmuProcessor p(kModel48, 1);
    EmuLine line;
    line.addProcessor(&p);
    if (knob == "split")
        line.setSplit({1, 3});
    else if (knob == "merge")
        line.setMerge(true);
    else if (knob == "dropnth")
        line.dropNth(2);
    else if (knob == "dropkind")
        line.dropKind(kCmdReadBlock, 1);
    else if (knob == "dropblock")
        line.dropBlock(7);
    else if (knob == "truncate")
        line.setTruncate(3);
    else if (knob == "delay")
        line.setDelay(40);
    else if (knob == "inject")
        line.setInjectTrailerInBlocks(true);

    QElapsedTimer t;
    // Started before the first request, so the delay row measures the whole wait from request to
    // written reply.
    t.start();
    for (int block : {7, 7, 8})
        line.receive(EmuLine::request(kModel48, 1, kCmdReadBlock, QByteArray(1, 0) + char(block)));
    QVERIFY(line.written.isEmpty());   // never written from inside receive()
    line.resetFaults();                // shaping is fixed once a reply is produced; releases a held one
    QVERIFY(drain(line));

    QList<int> sizes;
    // std::as_const keeps the loop from calling the non-const begin(), which could make the shared
    // list copy itself.
    for (const QByteArray &c : std::as_const(line.written))
        sizes.append(int(c.size()));
    QCOMPARE(sizes, chunks);
    if (knob == "delay")
        QVERIFY(t.elapsed() >= 40);
    if (knob == "inject") {
        const QByteArray trailer(reinterpret_cast<const char *>(kRepTail), 3);
        // The 10 bytes into block data come after the 2 for program and block. The trailer
        // replaces data and adds none, so the reply keeps its 76 bytes; a reader that looks for
        // the trailer instead of using the length would stop too early.
        QCOMPARE(line.written[0].mid(kPosData + 2 + 10, 3), trailer);
        // The bytes are put into the settings image itself, here at 64 x 8 + 10 = 522, so the
        // reply agrees with what the processor holds.
        QCOMPARE(p.current.mid(kBlockSize * 8 + 10, 3), trailer);
    }
    if (knob == "dropnth" || knob == "dropblock" || knob == "dropkind")
        QCOMPARE(uint8_t(line.written[1][kPosData + 1]), uint8_t(8));
}

// A held reply waits for the request that lets it out, then leaves ahead of
// that request's own reply; one still held when the faults are reset is lost.
void TstEmu::holdkind()
{
    EmuProcessor p(kModel48, 1);
    EmuLine line;
    line.addProcessor(&p);
    auto commands = [&line]() {
        QByteArray cmds;
        for (const QByteArray &c : std::as_const(line.written))
            cmds.append(char(replycmd(c)));
        return cmds.toHex();
    };
    line.holdKind(kCmdConnect, kCmdDisconnect);
    line.receive(EmuLine::request(kModel48, 1, kCmdConnect, {}));
    line.receive(EmuLine::request(kModel48, 1, kCmdProgramName, hex("01")));
    // A held reply does not count as pending, otherwise drain() would run into its time limit
    // here.
    QVERIFY(drain(line));
    QCOMPARE(commands(), QByteArray("64"));
    // Only the reply is held back; the request itself has already taken effect.
    QVERIFY(p.connected);
    line.receive(EmuLine::request(kModel48, 1, kCmdDisconnect, {}));
    QVERIFY(drain(line));
    QCOMPARE(commands(), QByteArray("640203"));
    QCOMPARE(line.repliesSent, 3);

    // The hold outlives its first release: this second connect reply is held again, which is why
    // the last list below gains only a 03 and no 02.
    line.receive(EmuLine::request(kModel48, 1, kCmdConnect, {}));
    QVERIFY(drain(line));
    line.resetFaults();
    line.receive(EmuLine::request(kModel48, 1, kCmdDisconnect, {}));
    QVERIFY(drain(line));
    QCOMPARE(commands(), QByteArray("64020303"));
}

// Only the replies of the kind held, from the processor named, wait; the
// release sends them in order, and a reset loses what is still held.
void TstEmu::holdreplies()
{
    EmuProcessor a(kModel48, 1), b(kModel24, 2);
    EmuLine line;
    line.addProcessor(&a);
    line.addProcessor(&b);
    auto senders = [&line]() {
        QByteArray out;
        for (const QByteArray &c : std::as_const(line.written))
            out.append(char(c[kPosId])).append(char(replycmd(c)));
        return out.toHex();
    };
    line.holdReplies(kModel48, 1, kCmdReadBlock);
    line.receive(EmuLine::request(kModel48, 1, kCmdReadBlock, hex("0003")));
    line.receive(EmuLine::request(kModel24, 2, kCmdReadBlock, hex("0003")));
    line.receive(EmuLine::request(kModel48, 1, kCmdConnect, {}));
    line.receive(EmuLine::request(kModel48, 1, kCmdReadBlock, hex("0004")));
    QVERIFY(drain(line));
    // Pairs of id and command: the block reply of processor 2 and the connect reply of processor 1
    // pass, while both block replies of processor 1 wait.
    QCOMPARE(senders(), QByteArray("02610102"));
    QCOMPARE(line.heldCount(), 2);
    line.releaseHeld();
    // Release moves the replies into the queue at once, but they are written only when the event
    // loop runs, hence the drain() that follows.
    QCOMPARE(line.heldCount(), 0);
    QVERIFY(drain(line));
    QCOMPARE(senders(), QByteArray("0261010201610161"));
    QCOMPARE(uint8_t(line.written[2][kPosData + 1]), uint8_t(3));
    QCOMPARE(uint8_t(line.written[3][kPosData + 1]), uint8_t(4));
    QCOMPARE(line.repliesSent, 4);

    // Released once, held no more.
    line.receive(EmuLine::request(kModel48, 1, kCmdReadBlock, hex("0005")));
    QVERIFY(drain(line));
    QCOMPARE(line.written.size(), 5);

    line.holdReplies(kModel48, 1, kCmdDisconnect);
    line.receive(EmuLine::request(kModel48, 1, kCmdDisconnect, {}));
    QVERIFY(drain(line));
    QCOMPARE(line.heldCount(), 1);
    line.resetFaults();
    QCOMPARE(line.heldCount(), 0);
    line.receive(EmuLine::request(kModel48, 1, kCmdDisconnect, {}));
    QVERIFY(drain(line));
    QCOMPARE(senders().right(4), QByteArray("0103"));
    // Five from before plus one: the disconnect reply held at the reset never went out.
    QCOMPARE(line.written.size(), 6);
}

// The other processor answers a request meant for another one too, behind
// the asked one's replies, with its own model, id and data, and only with
// the kind asked for; a request nobody on the line has gets no such answer.
void TstEmu::answeralso()
{
    EmuProcessor a(kModel48, 1), b(kModel24, 2);
    // Gives the second processor a name of its own, so its answer can be told apart by data as
    // well as by address.
    b.names[1] = QByteArray("OTHER").leftJustified(kNameLen, ' ');
    b.exists[1] = true;
    EmuLine line;
    line.addProcessor(&a);
    line.addProcessor(&b);
    line.answerAlso(kCmdProgramName, &b);
    line.receive(EmuLine::request(kModel48, 1, kCmdProgramName, hex("01")));
    QVERIFY(drain(line));
    QCOMPARE(line.written.size(), 2);
    QCOMPARE(uint8_t(line.written[0][kPosModel]), uint8_t(kModel48));
    QCOMPARE(uint8_t(line.written[1][kPosModel]), uint8_t(kModel24));
    QCOMPARE(uint8_t(line.written[1][kPosId]), uint8_t(2));
    // Skips the program number and the exists flag in front of the name.
    QCOMPARE(replydata(line.written[1]).mid(2, 5), QByteArray("OTHER"));
    // It handled a request as addressed to itself.
    QCOMPARE(b.requests.size(), 1);
    QCOMPARE(uint8_t(b.requests[0][kPosModel]), uint8_t(kModel24));

    // Asked itself, it answers once; an address nobody has, not at all.
    line.receive(EmuLine::request(kModel24, 2, kCmdProgramName, hex("01")));
    line.receive(EmuLine::request(kModel26, 7, kCmdProgramName, hex("01")));
    QVERIFY(drain(line));
    // Two from the first request and one from the second; the third, for an address not on the
    // line, adds nothing.
    QCOMPARE(line.written.size(), 3);

    // Only the mute read-back of a gain command that changes a mute.
    line.written.clear();
    line.answerAlso(kCmdGain, &b, kCmdMuteBack);
    // Unmutes IN-A, which starts muted, so the mute changes and a read-back follows the
    // acknowledgement.
    line.receive(EmuLine::request(kModel48, 1, kCmdGain, hex("00009001")));
    QVERIFY(drain(line));
    QByteArray cmds;
    for (const QByteArray &c : std::as_const(line.written))
        cmds.append(char(c[kPosId])).append(char(replycmd(c)));
    // The asked processor sends 50 and 57. The other sends only its 57, because the third argument
    // filters its replies and not its handling: it applies the command too, so its own first mute
    // byte is 0 below.
    QCOMPARE(cmds.toHex(), QByteArray("015001570257"));
    QCOMPARE(replydata(line.written[2]), b.mutes());
    QCOMPARE(uint8_t(b.mutes()[0]), uint8_t(0));

    // A null processor switches the extra answers off, so the name request that follows gets the
    // asked processor's reply alone.
    line.answerAlso(0, nullptr);
    line.written.clear();
    line.receive(EmuLine::request(kModel48, 1, kCmdProgramName, hex("02")));
    QVERIFY(drain(line));
    QCOMPARE(line.written.size(), 1);
}

// Supplies a main() with a QCoreApplication, whose event loop drain() depends on, and needs no
// display. The class is defined in this source file, so its moc output has to be included at the
// end.
QTEST_GUILESS_MAIN(TstEmu)
#include "tst_emu.moc"
