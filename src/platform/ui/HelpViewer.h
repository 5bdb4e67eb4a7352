// The help viewer: a small window that shows one topic of a help file at a time, with Contents
// (the topics' titles as links), Back and Close. Not a dialog: it stays open beside the program
// until closed, by Close, Escape or Alt+F4.
//
// The help file is UTF-8 text: a line "title: ..." names the window; a line "topic N: ..."
// starts topic N with its heading; blank lines separate paragraphs; lines starting with "- "
// are list items; lines starting with "#" are comments.
#pragma once

#include <QWidget>
#include <vector>

class QPushButton;
class QTextBrowser;

namespace platform {

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* parent);

    // Takes the file's text and shows its contents; false when it holds no topic.
    bool load(const QString& helpText);
    // Shows a topic, remembering the page before for Back; false when the file has no such topic.
    bool showTopic(unsigned long context);
    void showContents();
    // The page shown before the current one; nothing when there is none.
    void back();
    // The topic shown, 0 for the contents.
    unsigned long currentTopic() const { return m_topic; }
    // Places the window beside owner (a frame in screen pixels), inside the screen.
    void placeBeside(const QRect& owner);

    QTextBrowser* browser() const { return m_browser; }
    QPushButton* contentsButton() const { return m_contents; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* closeButton() const { return m_close; }

private:
    struct Topic {
        unsigned long context;
        QString heading;
        QString body; // rich text of the paragraphs and lists
    };
    void showPage(unsigned long topic);
    void go(unsigned long topic);

    QTextBrowser* m_browser;
    QPushButton* m_contents;
    QPushButton* m_back;
    QPushButton* m_close;
    QString m_title;
    std::vector<Topic> m_topics;
    std::vector<unsigned long> m_history; // pages left, for Back
    unsigned long m_topic = 0;
};

} // namespace platform
