// The application style sheet, read from the resource tree, and the fonts
// the forms name.
#pragma once

class QWidget;

class QString;

// The application style sheet: the shared sheet ":/style/style.txt", then the
// rules of the build's own (":/style/build.txt", in the tree of a build that
// has them), which restate shared selectors and so win over them. Empty, and
// `ok` false, when the shared sheet cannot be read.
QString stylesheettext(bool *ok = nullptr);

// Applies the application style sheet to `window` (and so to all its
// children), and from then on opens every combo box's list wide enough for
// its widest row; false when the shared sheet cannot be read, in which case
// nothing changes.
bool applystylesheet(QWidget *window);

// The forms name Windows fonts; each name is given the installed fonts with
// its metrics (Liberation Sans for Arial, a CJK face for the Chinese names),
// so that menu titles and captions fit the forms' geometry, and makes the
// application font the one Windows gives what the forms leave unset. Call
// it before the first window is built.
void mapwindowsfonts();
