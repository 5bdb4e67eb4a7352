// The help text turned into one HTML page: the contents, then each topic under an anchor.
#include "platform/ui/HelpViewer.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {

namespace {
    constexpr QSize kViewerSizePx(560, 480);

    QString anchor(unsigned long context) { return QStringLiteral("topic%1").arg(context); }
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    resize(kViewerSizePx);
}

bool HelpViewer::load(const QString& helpText)
{
    QString title;
    QString contents;
    QString body;
    QString paragraph;
    bool inList = false;
    m_topics.clear();

    const auto flush = [&] {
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
            title = line.mid(6).trimmed();
        } else if (line.startsWith(QLatin1String("topic ")) && line.contains(QLatin1Char(':'))) {
            flush();
            const int colon = static_cast<int>(line.indexOf(QLatin1Char(':')));
            bool number = false;
            const unsigned long context = line.mid(6, colon - 6).trimmed().toULong(&number);
            const QString heading = line.mid(colon + 1).trimmed().toHtmlEscaped();
            if (!number)
                continue;
            m_topics.push_back(context);
            contents += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n")
                            .arg(anchor(context), heading);
            body
                += QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>\n").arg(anchor(context), heading);
        } else if (line.startsWith(QLatin1String("- "))) {
            if (!paragraph.isEmpty())
                flush();
            if (!inList)
                body += QStringLiteral("<ul>\n");
            inList = true;
            body += QStringLiteral("<li>%1</li>\n").arg(line.mid(2).toHtmlEscaped());
        } else {
            if (inList)
                flush();
            paragraph
                += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.toHtmlEscaped();
        }
    }
    flush();
    setWindowTitle(title);
    m_browser->setHtml(QStringLiteral("<h1>%1</h1>\n<ul>\n%2</ul>\n%3")
                           .arg(title.toHtmlEscaped(), contents, body));
    return !m_topics.isEmpty();
}

bool HelpViewer::showTopic(unsigned long context)
{
    if (!m_topics.contains(context))
        return false;
    m_topic = context;
    m_browser->scrollToAnchor(anchor(context));
    return true;
}

} // namespace platform
