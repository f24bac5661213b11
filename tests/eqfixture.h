// What the tests of the parametric EQ page share: a faster clock for the
// page's waits, a catcher for slots that match no signal, the exact frame a
// command leaves as, and giving a widget the keyboard focus.
#pragma once

#include "cglobaldata.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace eqfixture {

inline QStringList &badwarnings()
{
    static QStringList list;
    return list;
}

// The page's waits run ten times faster; their order stays.
inline void setup()
{
    static QElapsedTimer base;
    static QtMessageHandler previous = nullptr;
    base.start();
    setdelaymsclock([]() { return int((base.elapsed() * 10) % 1000); });
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && text.contains(QLatin1String("No matching signal")))
            badwarnings().append(text);
        previous(type, context, text);
    });
}

// Header, model 0x48, id 1, command, length, payload, checksum, trailer.
inline QByteArray frame(uint8_t cmd, const QByteArray &payload)
{
    QByteArray out = QByteArray::fromHex("11223348");
    out.append(char(1)).append(char(cmd)).append(char(payload.size())).append(payload);
    int sum = 1 + cmd + payload.size();
    for (char c : payload)
        sum += uint8_t(c);
    out.append(char(sum & 0x7F)).append(QByteArray::fromHex("445566"));
    return out;
}

inline bool focus(QWidget *w)
{
    w->window()->show();
    w->activateWindow();
    w->setFocus();
    return QTest::qWaitFor([w]() { return w->hasFocus(); }, 2000);
}

} // namespace eqfixture
