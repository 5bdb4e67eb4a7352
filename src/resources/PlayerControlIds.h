// The main window's control ids, its window commands and its timer: the numbers by which the
// window, its menus and the transport commands name the same buttons and readouts. A leaf: it
// includes nothing, so that the commands need not see the window's type.
#pragma once

// Buttons of the row and the mode buttons, the display panel and its readouts.
constexpr int kPauseButton = 101;
constexpr int kPlayButton = 102;
constexpr int kStopButton = 103;
constexpr int kPreviousButton = 104;
constexpr int kRewindButton = 105;
constexpr int kForwardButton = 106;
constexpr int kNextButton = 107;
constexpr int kEjectButton = 108;
constexpr int kVolumeDownButton = 109;
constexpr int kVolumeUpButton = 110;
constexpr int kShuffleButton = 111;
constexpr int kProgramButton = 112;
constexpr int kRepeatButton = 113;
constexpr int kPanel = 200;
constexpr int kFirstReadout = 201;
constexpr int kDiscLabel = 201;
constexpr int kDiscTitleReadout = 202;
constexpr int kSongLabel = 203;
constexpr int kTrackTitleReadout = 204;
constexpr int kTimeLabel = 205;
constexpr int kTimeReadout = 206;
constexpr int kTrackLabel = 207;
constexpr int kNumberReadout = 208;
constexpr int kStatusLabel = 209;
constexpr int kStatusReadout = 210;
constexpr int kModeLabel = 211;
constexpr int kModeReadout = 212;
constexpr int kRepeatReadout = 213;
constexpr int kLastReadout = kRepeatReadout;

// readouts and buttons are indexed by control id less these bases.
constexpr int kReadoutIdBase = kPanel;
constexpr int kButtonIdBase = 100;

// Window commands of the system menu.
constexpr int kHelpCommand = 998;
constexpr int kSetupCommand = 120;
constexpr int kCdIndexCommand = 121;
constexpr int kDiscInfoCommand = 122;
constexpr int kSmallFootprintCommand = 123;
constexpr int kAboutCommand = 124;

// The polling timer and its period.
constexpr int kPollTimer = 1;
constexpr int kPollIntervalMs = 1000;
