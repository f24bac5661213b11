// Full build: the program page and the channel dialogs.
#pragma once

// Waited requests with tries and time-outs; the names are read once per
// connection by their own slot (refprogram()).
#define PROCCTL_PROGRAMS_WAITED 1
// Ctrl+L shows and hides the logo group, which starts hidden.
#define PROCCTL_PROGRAMS_LOGO_KEY 1
// The link dialog declares its apply first and its re-read last.
#define PROCCTL_LINK_REREAD_FIRST 0

namespace programpage {
constexpr const char *kDefaultName = "MEMORY";
constexpr const char *kModel48Text = "4IN8OUT";
constexpr const char *kModel26Text = "2IN6OUT";
constexpr const char *kModel24Text = "2IN4OUT";
// The page opens on the user programs.
constexpr int kOpeningTab = 0;
// A locked processor offers none of the program buttons.
constexpr bool kLockedShowsRecall = false;
constexpr bool kDisconnectClearsNamesLoaded = true;
// From opening the file to reading the program it goes to.
constexpr int kSaveFilePauseMs = 50;
} // namespace programpage
