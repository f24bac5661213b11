// The application style sheet, read from the resource tree.
#pragma once

class QWidget;

// Applies ":/style/style.txt" to `window` (and so to all its children);
// false when the sheet cannot be read, in which case nothing changes.
bool applystylesheet(QWidget *window);
