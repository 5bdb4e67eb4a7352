// The factory looks at the object itself: our controls carry no meta-object of their own, so the
// class name the toolkit hands over is that of their Qt base.
#include "platform/ui/Accessibility.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/CheckButton.h"
#include "platform/ui/DialogButton.h"
#include "platform/ui/DialogText.h"
#include "platform/ui/StaticText.h"

#include <QAccessibleWidget>

namespace platform {

namespace {
    // A static text whose name is read through a function pointer, since StaticText and DialogText
    // each need their own reader of text().
    class AccessibleText : public QAccessibleWidget {
    public:
        AccessibleText(QWidget* widget, QString (*text)(QWidget*))
            : QAccessibleWidget(widget, QAccessible::StaticText)
            , m_text(text)
        {
        }
        QString text(QAccessible::Text t) const override
        {
            // An accessible name set on the widget wins; only without one is the control's text
            // spoken.
            if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
                return spokenText(m_text(widget()));
            return QAccessibleWidget::text(t);
        }

    private:
        QString (*m_text)(QWidget*);
    };

    class AccessibleButton : public QAccessibleWidget {
    public:
        AccessibleButton(QAbstractButton* button, QAccessible::Role role)
            : QAccessibleWidget(button, role)
        {
        }
        // Valid because factory makes this interface only for objects it has cast to
        // QAbstractButton.
        QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
                return spokenText(button()->text());
            return QAccessibleWidget::text(t);
        }
        // Pressed, checkable and checked are read from the button at each query, so they never go
        // stale.
        QAccessible::State state() const override
        {
            QAccessible::State s = QAccessibleWidget::state();
            s.pressed = button()->isDown();
            s.checkable = button()->isCheckable();
            s.checked = button()->isChecked();
            return s;
        }
        QStringList actionNames() const override
        {
            // The press action comes first, ahead of any the base offers.
            return QStringList(pressAction()) + QAccessibleWidget::actionNames();
        }
        void doAction(const QString& action) override
        {
            // On a disabled button the press action clicks nothing; it goes to the base's handling
            // instead.
            if (action == pressAction() && button()->isEnabled())
                button()->click();
            else
                QAccessibleWidget::doAction(action);
        }
    };

    // The static_cast holds only because factory pairs each reader with the type its dynamic_cast
    // already proved.
    QString staticText(QWidget* w) { return static_cast<StaticText*>(w)->text(); }
    QString dialogText(QWidget* w) { return static_cast<DialogText*>(w)->text(); }

    // The class name is ignored: it is the Qt base's, so dynamic_cast on the object decides; a
    // null answer leaves the object to the toolkit's other factories.
    QAccessibleInterface* factory(const QString&, QObject* object)
    {
        if (auto* text = dynamic_cast<StaticText*>(object))
            return new AccessibleText(text, staticText);
        if (auto* text = dynamic_cast<DialogText*>(object))
            return new AccessibleText(text, dialogText);
        // A radio-kind CheckButton is announced as a radio button, any other kind as a check box.
        if (auto* check = dynamic_cast<CheckButton*>(object))
            return new AccessibleButton(check,
                check->kind() == CheckButton::Kind::Radio ? QAccessible::RadioButton
                                                          : QAccessible::CheckBox);
        if (dynamic_cast<BitmapButton*>(object) || dynamic_cast<DialogButton*>(object))
            return new AccessibleButton(static_cast<QAbstractButton*>(object), QAccessible::Button);
        return nullptr;
    }
}

void installAccessibility()
{
    // A local static is initialised once per process, so the factory is installed exactly once
    // however often this runs.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

QString spokenText(const QString& text)
{
    QString spoken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Save:" becomes "Save:", then "Save"; "A&&B" becomes "A&B"; a lone trailing "&" is
        // kept, as nothing follows it.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&&" is one ampersand, "&x" is x
        spoken += text[i];
    }
    spoken = spoken.trimmed();
    // Only one closing colon is dropped, and only after trimming, so "Name: " ends as "Name".
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    return spoken;
}

} // namespace platform
