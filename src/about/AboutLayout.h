// Where the About box puts its controls: computed at set-up from the screen's resolution and
// the sizes the controls and the scroller were created with. A pure function, so that the
// arithmetic can be checked without a dialog.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// What the set-up reads from the screen and the freshly created dialog, in pixels.
struct AboutMeasures {
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    QSize nonClient; // the dialog's window size less its client size
    QSize frame; // frame 100
    int lineHeight = 0; // line 101
    QSize pauseButton; // button 103
    QSize okButton; // button 1
    QSize scroller;
    QSize screen;
};

struct AboutLayout {
    QRect dialog; // the whole window, on the screen
    QRect frame; // these in the dialog's client area
    QPoint scroller;
    QRect pauseButton;
    QRect line;
    QRect okButton;
};

AboutLayout layOutAbout(const AboutMeasures& m);
