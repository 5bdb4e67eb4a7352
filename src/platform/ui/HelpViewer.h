// The help viewer: a plain window with a text browser showing a help file, its topics' headings
// as links at the top. Not a dialog: it stays open beside the program until closed.
//
// The help file is UTF-8 text: a line "title: ..." names the window; a line "topic N: ..."
// starts topic N with its heading; blank lines separate paragraphs; lines starting with "- "
// are list items; lines starting with "#" are comments.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace platform {

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* parent);

    // Shows the file's text; false when it holds no topic.
    bool load(const QString& helpText);
    // Scrolls to a topic; false when the file has no such topic.
    bool showTopic(unsigned long context);
    // The topic shown at the top of the browser, 0 for none.
    unsigned long currentTopic() const { return m_topic; }
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
    QList<unsigned long> m_topics;
    unsigned long m_topic = 0;
};

} // namespace platform
