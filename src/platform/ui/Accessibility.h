// What screen readers learn of our own controls: the toolkit knows its own widgets, but would
// show the bitmap buttons, check boxes and static texts drawn here as nameless panes. Installs
// once a factory that gives them their roles (button, check box, radio button, static text),
// names (the accessible name when set, else the control's own text) and the press action.
#pragma once

#include <QString>

namespace platform {

// Safe to call more than once; every Window calls it.
void installAccessibility();

// A control's text as a screen reader should say it: "&" marks and a closing colon dropped.
QString spokenText(const QString& text);

} // namespace platform
