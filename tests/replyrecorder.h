// Records every reply signal of the frame layer, in order, as "name(args)".
#pragma once

#include "ccomctrl.h"

#include <QStringList>

// The constructor connects the signals and each emission appends one string to log. The
// connections name no receiver object, so each lambda runs directly inside the emit and log keeps
// the order of emission.
struct ReplyRecorder {
    explicit ReplyRecorder(CComCtrl &c)
    {
        // The returned lambda holds this and the bare name pointer, nothing of rec, so it may
        // outlive the constructor; name must stay valid as long, as a string literal does.
        auto rec = [this](const char *name) {
            return [this, name]() { log.append(QLatin1String(name)); };
        };
        auto recs = [this](const char *name) {
            // Both arguments are filled in at once, so a "%1" inside s stays plain text.
            return [this, name](const QString &s) { log.append(QStringLiteral("%1(%2)").arg(QLatin1String(name), s)); };
        };
        conns << QObject::connect(&c, &CComCtrl::findok, [this](byte m, byte id) {
            // Two hex digits each, zero-filled: 0x24 and 0x0f give "findok(24,0f)".
            log.append(QStringLiteral("findok(%1,%2)").arg(m, 2, 16, QLatin1Char('0')).arg(id, 2, 16, QLatin1Char('0')));
        });
        conns << QObject::connect(&c, &CComCtrl::connectok, recs("connectok"));
        conns << QObject::connect(&c, &CComCtrl::readprogramname, recs("readprogramname"));
        conns << QObject::connect(&c, &CComCtrl::loadcurprogramdata, recs("loadcurprogramdata"));
        conns << QObject::connect(&c, &CComCtrl::loadcurprogramisready, rec("loadcurprogramisready"));
        conns << QObject::connect(&c, &CComCtrl::loadcopy, rec("loadcopy"));
#if PROCCTL_BLOCK_FLAGS
        conns << QObject::connect(&c, &CComCtrl::loadname, rec("loadname"));
#endif
        conns << QObject::connect(&c, &CComCtrl::lockreturn, [this](bool v) {
            log.append(v ? QStringLiteral("lockreturn(true)") : QStringLiteral("lockreturn(false)"));
        });
#if PROCCTL_BLOCK_FLAGS
        conns << QObject::connect(&c, &CComCtrl::loadcurprogram1to25isokflag, rec("loadcurprogram1to25isokflag"));
        conns << QObject::connect(&c, &CComCtrl::loadwritecurprogram1to25isokflag, rec("loadwritecurprogram1to25isokflag"));
#endif
        conns << QObject::connect(&c, &CComCtrl::writeok, recs("writeok"));
        conns << QObject::connect(&c, &CComCtrl::muterevok, recs("muterevok"));
        conns << QObject::connect(&c, &CComCtrl::logreturn, rec("logreturn"));
        conns << QObject::connect(&c, &CComCtrl::readlight, recs("readlight"));
    }
    ~ReplyRecorder()
    {
        // These connections do not end with the recorder; a later emit would append to a destroyed
        // log.
        for (const auto &c : conns)
            QObject::disconnect(c);
    }
    // The connected lambdas point to this one object, so a copy would record nothing, yet its
    // destructor would cut the original's connections.
    ReplyRecorder(const ReplyRecorder &) = delete;
    ReplyRecorder &operator=(const ReplyRecorder &) = delete;

    QStringList log;
    QList<QMetaObject::Connection> conns;
};
