// The help text cut into topics, each rendered as a little page of its own, and the buttons
// that move between them. Links carry the topic's number, so no page is looked up by name.
#include "platform/ui/HelpViewer.h"

#include "platform/ui/ScreenPlace.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {
    // The first size of the viewer's client area; placeBeside grows it by the frame.
    constexpr QSize kViewerSizePx(400, 360);
    // The gap between the owner and the viewer beside it.
    constexpr int kGapPx = 8;

    // link(12) gives "topic:12". The anchor handler reads the number back from the URL's path.
    QString link(unsigned long context) { return QStringLiteral("topic:%1").arg(context); }
}

// The Qt::Window flag makes the viewer a top-level window even when it is given a parent.
HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_contents(new QPushButton(tr("&Contents"), this))
    , m_back(new QPushButton(tr("&Back"), this))
    , m_close(new QPushButton(tr("Close"), this))
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { m_contents, m_back, m_close }) {
        // No button becomes the default one on focus, so Enter in the viewer presses nothing.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    // The browser does not follow links itself. Only "topic:" links are acted on, through
    // showTopic.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("topic"))
            showTopic(url.path().toULong());
    });
    connect(m_contents, &QPushButton::clicked, this, [this] { showContents(); });
    connect(m_back, &QPushButton::clicked, this, [this] { back(); });
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });
    // Without a window manager nothing else would close it.
    for (const QKeySequence& keys :
        { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_F4) }) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] { close(); });
    }
    // Back starts disabled; showPage enables it whenever the history holds a page.
    m_back->setEnabled(false);
    resize(kViewerSizePx);
}

bool HelpViewer::load(const QString& helpText)
{
    // Reloading starts from nothing: title, topics and history are cleared. showPage(0) at the end
    // resets the current topic.
    m_title.clear();
    m_topics.clear();
    m_history.clear();
    QString paragraph;
    bool inList = false;

    // flush closes the open paragraph and list into the last topic's body. Before the first topic
    // it drops nothing, because nothing was gathered.
    const auto flush = [&] {
        if (m_topics.empty())
            return;
        QString& body = m_topics.back().body;
        if (!paragraph.isEmpty())
            body += QStringLiteral("<p>%1</p>\n").arg(paragraph);
        paragraph.clear();
        if (inList)
            body += QStringLiteral("</ul>\n");
        inList = false;
    };
    for (const QString& raw : helpText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            flush();
        } else if (line.startsWith(QLatin1String("title:"))) {
            // Any "title:" line sets the title, and the last one wins.
            m_title = line.mid(6).trimmed();
        } else if (line.startsWith(QLatin1String("topic ")) && line.contains(QLatin1Char(':'))) {
            flush();
            const int colon = static_cast<int>(line.indexOf(QLatin1Char(':')));
            bool number = false;
            // For "topic 12: Saving", the text between "topic " and the colon is "12", and the
            // heading is "Saving". A zero or unparsable number adds no topic, keeping 0 for the
            // contents; its lines then join the previous topic.
            const unsigned long context = line.mid(6, colon - 6).trimmed().toULong(&number);
            if (number && context != 0)
                m_topics.push_back({ context, line.mid(colon + 1).trimmed(), QString() });
        } else if (m_topics.empty()) {
            continue; // text before the first topic belongs to none
        } else if (line.startsWith(QLatin1String("- "))) {
            if (!paragraph.isEmpty())
                flush();
            if (!inList)
                m_topics.back().body += QStringLiteral("<ul>\n");
            inList = true;
            m_topics.back().body
                += QStringLiteral("<li>%1</li>\n").arg(line.mid(2).toHtmlEscaped());
        } else {
            // Text after a list closes it. Adjacent text lines are joined with a space into one
            // escaped paragraph.
            if (inList)
                flush();
            paragraph
                += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.toHtmlEscaped();
        }
    }
    // The last topic is closed here, since the text need not end with a blank line.
    flush();
    setWindowTitle(m_title);
    showPage(0);
    // The answer is false when no valid "topic N:" line was found; the empty contents are shown
    // all the same.
    return !m_topics.empty();
}

void HelpViewer::showPage(unsigned long topic)
{
    m_topic = topic;
    m_back->setEnabled(!m_history.empty());
    // The contents page lists every topic in file order, each linked by its number.
    if (topic == 0) {
        QString list;
        for (const Topic& t : m_topics)
            list += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                        .arg(link(t.context), t.heading.toHtmlEscaped());
        m_browser->setHtml(QStringLiteral("<h3>%1</h3>\n<ul>\n%2</ul>\n")
                               .arg(tr("Contents").toHtmlEscaped(), list));
        return;
    }
    // Callers reach this only with numbers that showTopic checked or that the history kept from
    // this file. If a number repeats, the first topic found is shown.
    const auto at = std::find_if(
        m_topics.begin(), m_topics.end(), [&](const Topic& t) { return t.context == topic; });
    m_browser->setHtml(
        QStringLiteral("<h3>%1</h3>\n%2").arg(at->heading.toHtmlEscaped(), at->body));
}

void HelpViewer::go(unsigned long topic)
{
    // Returning to the page already shown adds no history, so pressing Contents twice needs only
    // one Back.
    if (topic == m_topic)
        return;
    m_history.push_back(m_topic);
    showPage(topic);
}

bool HelpViewer::showTopic(unsigned long context)
{
    // An unknown context leaves the page and history as they were.
    const bool known = std::any_of(
        m_topics.begin(), m_topics.end(), [&](const Topic& t) { return t.context == context; });
    if (known)
        go(context);
    return known;
}

void HelpViewer::showContents() { go(0); }

void HelpViewer::back()
{
    if (m_history.empty())
        return;
    const unsigned long previous = m_history.back();
    m_history.pop_back();
    // showPage, not go, is called here, so stepping back pushes nothing. The pop also updates the
    // Back button.
    showPage(previous);
}

void HelpViewer::placeBeside(const QRect& owner)
{
    // The window manager's frame is not known before the first show: leave room for a caption.
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                               geometry().top() - frameGeometry().top(), 0, 0)
                                       : QMargins(4, 24, 4, 4);
    // The size includes the frame. Before the first show, 400×360 becomes 408×388.
    const QSize outer = size().grownBy(frame);
    const QRect area = availableArea(owner);
    // The viewer goes right of the owner, 8 pixels away, with top edges aligned. Example: an owner
    // spanning x 100..599 gives left 608. If that passes the area's right edge, it moves left of
    // the owner instead.
    QRect place(QPoint(owner.right() + 1 + kGapPx, owner.top()), outer);
    if (place.right() > area.right())
        place.moveRight(owner.left() - 1 - kGapPx);
    const QPoint at = keepOnScreen(place);
    move(at); // move() places the frame's corner
}

} // namespace platform
