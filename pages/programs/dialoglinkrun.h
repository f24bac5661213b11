// Opens the channel-link dialog for one use, for code compiled once for
// every build: the dialog's own class is the build's (its slots differ).
#pragma once

#include <functional>

class QWidget;
using byte = unsigned char;

// Runs the dialog modally for `model` with `parent` as its parent; each of its
// updataallviews() calls `updated`. Safe if `parent` goes away meanwhile.
void runlinkdialog(QWidget *parent, byte model, const std::function<void()> &updated);
