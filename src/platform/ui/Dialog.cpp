// Building the controls from the template, the modal run, the keyboard and the routing of
// control events to the handlers.
#include "platform/ui/Dialog.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/CheckButton.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogButton.h"
#include "platform/ui/DialogText.h"
#include "platform/ui/EditField.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/IconStatic.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shade.h"
#include "platform/ui/SystemMetrics.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace platform {

namespace {
    std::function<int(Dialog&)>& script()
    {
        static std::function<int(Dialog&)> installed;
        return installed;
    }

    QFont templateFont(DialogFont font)
    {
        return font == DialogFont::Small ? dialogFont() : systemFont();
    }

    QString fromTemplate(std::string_view text)
    {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    bool isGroupStart(const ControlTemplate& control) { return control.style & WS_GROUP; }

    bool takesFocus(const ControlTemplate& control)
    {
        return control.kind != ControlKind::Static && control.kind != ControlKind::Shade
            && control.kind != ControlKind::Icon;
    }

    // Controls that take plain letters for themselves: typing, or finding a line.
    bool wantsLetters(QObject* object)
    {
        return dynamic_cast<EditField*>(object) || dynamic_cast<ListBox*>(object)
            || dynamic_cast<ComboBox*>(object);
    }

    // Controls that take the arrow keys for themselves.
    bool wantsArrows(QObject* object)
    {
        return wantsLetters(object) || dynamic_cast<ScrollBar*>(object);
    }

    // The letter after "&" in a control's text (QChar() for none), as the old prefix rule.
    QChar mnemonicOf(const QString& text)
    {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper();
            ++i;
        }
        return {};
    }

    // Buttons that answer Enter with their own command.
    int pushButtonId(QObject* object)
    {
        if (auto* button = qobject_cast<QPushButton*>(object))
            return button->property("controlId").toInt();
        if (auto* button = dynamic_cast<DialogButton*>(object))
            return button->id();
        return 0;
    }
}

void setDialogScript(std::function<int(Dialog&)> s) { script() = std::move(s); }

namespace {
    // A face says nothing to a screen reader: the standard ids have their words, others the
    // template's text unless it is the placeholder "Button".
    QString bitmapButtonName(int id, const QString& text)
    {
        switch (id) {
        case 1:
            return QStringLiteral("OK");
        case 2:
            return QStringLiteral("Cancel");
        case kHelpButtonId:
            return QStringLiteral("Help");
        default:
            return text == QLatin1String("Button") ? QString() : text;
        }
    }

    // A list, edit, combo box or scroll bar is named by the static text before it in the
    // template, as its label on the screen.
    bool takesLabel(ControlKind kind)
    {
        return kind == ControlKind::Edit || kind == ControlKind::ListBox
            || kind == ControlKind::ComboBox || kind == ControlKind::ScrollBar;
    }
}

Dialog::Dialog(Window* owner, const DialogTemplate& dialogTemplate)
    : Window(fromTemplate(dialogTemplate.caption), dialogTemplate.style)
    , m_owner(owner)
    , m_template(dialogTemplate)
    , m_units(DialogUnits::fromFont(templateFont(dialogTemplate.font)))
{
    // A child of its owner's window for the window system: above it, with it in the task bar.
    setParent(owner, Qt::Dialog | Qt::FramelessWindowHint);
    setFont(templateFont(dialogTemplate.font));
}

Dialog::~Dialog() { Timers::current().killAll(this); }

void Dialog::create()
{
    if (m_created)
        return;
    m_created = true;
    QWidget* previous = nullptr;
    QWidget* firstStop = nullptr;
    QString label;
    for (const auto& control : m_template.controls) {
        QWidget* widget = buildControl(control);
        if (control.kind == ControlKind::Static && !control.text.empty())
            label = spokenText(fromTemplate(control.text));
        else if (takesLabel(control.kind) && widget->accessibleName().isEmpty())
            widget->setAccessibleName(label);
        m_items.push_back(widget);
        widget->installEventFilter(this);
        if (control.style & WS_DISABLED)
            widget->setEnabled(false);
        widget->setVisible(!control.hidden);
        if (!takesFocus(control))
            continue;
        // Every control that can hold the focus stands in the chain in template order, so that
        // a radio button that becomes its group's tab stop is reached in its place.
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
        const bool stop = control.style & WS_TABSTOP;
        widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        if (stop && !firstStop)
            firstStop = widget;
    }
    placeOverOwner();
    if (firstStop)
        firstStop->setFocus();
    setupWindow();
    applyClassicLook(this);
    updateRadioTabStops();
    // The first focus, like Tab, enters a radio group at its chosen button.
    if (const auto first = std::find(m_items.begin(), m_items.end(), focusWidget());
        first != m_items.end()) {
        for (auto* radio : radiosOfGroup(static_cast<std::size_t>(first - m_items.begin())))
            if (radio->isChecked())
                radio->setFocus();
    }
    // An edit that keeps the first focus has its text selected, as when tabbing into it, so
    // that typing replaces what the set-up put there.
    if (auto* edit = dynamic_cast<EditField*>(focusWidget()); edit && edit == firstStop)
        edit->selectAll();
}

QWidget* Dialog::buildControl(const ControlTemplate& c)
{
    const QString text = fromTemplate(c.text);
    const QRect place = m_units.toPixels(QRect(c.x, c.y, c.width, c.height));
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::Static:
        widget = new DialogText(client(), c.id, text, c.style);
        break;
    case ControlKind::Edit: {
        auto* edit = new EditField(client(), c.id, c.style & WS_BORDER);
        edit->setText(text);
        edit->setNotify([this, id = c.id](int code) { onNotify(id, code); });
        widget = edit;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(client(), c.id, c.style & LBS_SORT, c.style & LBS_NOTIFY);
        list->setNotify([this, id = c.id](int code) { onNotify(id, code); });
        list->setGeometry(place);
        if (!(c.style & LBS_NOINTEGRALHEIGHT))
            list->fitWholeRows();
        widget = list;
        break;
    }
    case ControlKind::ComboBox: {
        // The template's height is that of the dropped list; the closed box is one line high.
        auto* combo = new ComboBox(client(), c.id, c.style & CBS_SORT, place.height());
        combo->setNotify([this, id = c.id](int code) { onNotify(id, code); });
        combo->setGeometry(place.x(), place.y(), place.width(), combo->sizeHint().height());
        widget = combo;
        break;
    }
    case ControlKind::ScrollBar: {
        auto* bar = new ScrollBar(client(), c.id);
        bar->setNotify([this, id = c.id](int code, int pos) { onScroll(id, code, pos); });
        widget = bar;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, client());
        button->setProperty("controlId", c.id);
        button->setAutoDefault(false);
        button->setDefault(c.style & BS_DEFPUSHBUTTON);
        connect(button, &QPushButton::clicked, this, [this, id = c.id] { onCommand(id); });
        widget = button;
        break;
    }
    case ControlKind::BitmapButton: {
        auto* button = new DialogButton(client(), c.id);
        button->setAccessibleName(bitmapButtonName(c.id, text));
        connect(button, &QAbstractButton::clicked, this, [this, id = c.id] { onCommand(id); });
        widget = button;
        break;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        const bool radio = c.kind == ControlKind::RadioButton;
        auto* button = new CheckButton(
            client(), c.id, radio ? CheckButton::Kind::Radio : CheckButton::Kind::Check, text);
        if (radio)
            connect(button, &QAbstractButton::toggled, this, [this] { updateRadioTabStops(); });
        connect(button, &QAbstractButton::clicked, this, [this, button, id = c.id] {
            if (button->kind() == CheckButton::Kind::Radio)
                radioClicked(button);
            onCommand(id);
        });
        widget = button;
        break;
    }
    case ControlKind::Shade:
        widget = new Shade(client(), c.id, c.style);
        break;
    case ControlKind::Icon:
        widget = new IconStatic(client(), c.id, text);
        break;
    }
    if (c.kind != ControlKind::ComboBox && c.kind != ControlKind::ListBox)
        widget->setGeometry(place);
    if (auto* icon = dynamic_cast<IconStatic*>(widget); icon && !icon->image().isNull())
        icon->resize(icon->image().size());
    if (c.id != kNoControlId)
        addControl(c.id, widget);
    return widget;
}

void Dialog::placeOverOwner()
{
    const QSize clientSize(
        m_units.toPixelsX(m_template.width), m_units.toPixelsY(m_template.height));
    // The frame's share of the window, measured on a provisional size.
    moveWindow(0, 0, clientSize.width() + 100, clientSize.height() + 100);
    const QRect inner = clientRect();
    const int frameWidth = width() - inner.width();
    const int frameHeight = height() - inner.height();
    const QSize windowSize(clientSize.width() + frameWidth, clientSize.height() + frameHeight);

    QPoint origin(0, 0);
    if (m_owner)
        origin = m_owner->client()->mapToGlobal(QPoint(0, 0));
    QPoint topLeft;
    if ((m_template.style & DS_CENTER) && m_owner) {
        const QRect ownerFrame = m_owner->frameGeometry();
        topLeft = ownerFrame.center() - QPoint(windowSize.width() / 2, windowSize.height() / 2);
    } else if (m_template.style & DS_CENTER) {
        // A dialog of no window, such as a program that is only a dialog, centres on the screen.
        topLeft = QPoint(systemMetric(Metric::ScreenWidth) - windowSize.width(),
                      systemMetric(Metric::ScreenHeight) - windowSize.height())
            / 2;
    } else {
        topLeft = origin + QPoint(m_units.toPixelsX(m_template.x), m_units.toPixelsY(m_template.y))
            - inner.topLeft();
    }
    // moveWindow keeps it wholly on the screen, as the old dialogs were moved to be.
    moveWindow(topLeft.x(), topLeft.y(), windowSize.width(), windowSize.height());
}

int Dialog::execute()
{
    create();
    if (script()) {
        const int answer = script()(*this);
        if (!isEnded())
            endDialog(answer);
        return result();
    }
    return runModalLoop();
}

int Dialog::runModalLoop()
{
    if (!isEnded()) {
        // A dialog opens over its owner: an owner not shown yet (a dialog of its set-up) is
        // shown first.
        // An owner hidden on purpose (Setup while its volume test runs) stays hidden.
        if (m_owner && !m_owner->isVisible()
            && !m_owner->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            m_owner->show();
            placeOverOwner();
        }
        // Modal to its owner's windows only: the help viewer beside it stays usable.
        setWindowModality(Qt::WindowModal);
        show();
        raise();
        activateWindow();
        QEventLoop loop;
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    hide();
    if (m_owner)
        m_owner->activateWindow();
    return result();
}

void Dialog::endDialog(int result)
{
    if (isEnded())
        return;
    m_result = result;
    hide();
    if (m_loop)
        m_loop->quit();
}

void Dialog::setupWindow() { }

void Dialog::onCommand(int id)
{
    if (id == 1)
        ok();
    else if (id == 2)
        cancel();
}

void Dialog::onNotify(int, int) { }
void Dialog::onScroll(int, int, int) { }

void Dialog::onSysCommand(int id)
{
    if (id == SC_CLOSE)
        keyCommand(2);
    else
        Window::onSysCommand(id);
}

void Dialog::onHelpKey()
{
    if (control(kHelpButtonId))
        keyCommand(kHelpButtonId);
}

void Dialog::setItemText(int id, const QString& text)
{
    QWidget* widget = control(id);
    if (auto* edit = dynamic_cast<EditField*>(widget))
        edit->setText(text);
    else if (auto* label = dynamic_cast<DialogText*>(widget))
        label->setText(text);
    else if (auto* button = dynamic_cast<QAbstractButton*>(widget))
        button->setText(text);
}

QString Dialog::itemText(int id) const
{
    QWidget* widget = control(id);
    if (auto* edit = dynamic_cast<EditField*>(widget))
        return edit->text();
    if (auto* label = dynamic_cast<DialogText*>(widget))
        return label->text();
    if (auto* button = dynamic_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* combo = dynamic_cast<ComboBox*>(widget))
        return combo->currentText();
    return {};
}

void Dialog::focusItem(int id)
{
    if (auto* widget = control(id))
        widget->setFocus(Qt::OtherFocusReason);
}

void Dialog::checkButton(int id, bool checked)
{
    if (auto* button = dynamic_cast<CheckButton*>(control(id)))
        button->setChecked(checked);
}

bool Dialog::isButtonChecked(int id) const
{
    auto* button = dynamic_cast<CheckButton*>(control(id));
    return button && button->isChecked();
}

EditField* Dialog::edit(int id) const { return dynamic_cast<EditField*>(control(id)); }
ListBox* Dialog::listBox(int id) const { return dynamic_cast<ListBox*>(control(id)); }
ComboBox* Dialog::comboBox(int id) const { return dynamic_cast<ComboBox*>(control(id)); }
ScrollBar* Dialog::scrollBar(int id) const { return dynamic_cast<ScrollBar*>(control(id)); }

void Dialog::clickItem(int id)
{
    QWidget* widget = control(id);
    if (!widget || !widget->isEnabled())
        return;
    if (auto* button = dynamic_cast<QAbstractButton*>(widget))
        button->click();
    else
        onCommand(id);
}

std::pair<std::size_t, std::size_t> Dialog::groupOf(std::size_t item) const
{
    // A group runs from a WS_GROUP control up to the next one, in template order.
    const auto& controls = m_template.controls;
    std::size_t first = item;
    while (first > 0 && !isGroupStart(controls[first]))
        --first;
    std::size_t end = item + 1;
    while (end < controls.size() && !isGroupStart(controls[end]))
        ++end;
    return { first, end };
}

std::vector<CheckButton*> Dialog::radiosOfGroup(std::size_t item) const
{
    std::vector<CheckButton*> radios;
    const auto [first, end] = groupOf(item);
    for (std::size_t i = first; i < end; ++i)
        if (auto* radio = dynamic_cast<CheckButton*>(m_items[i]);
            radio && radio->kind() == CheckButton::Kind::Radio)
            radios.push_back(radio);
    return radios;
}

void Dialog::radioClicked(CheckButton* clicked)
{
    const auto at = std::find(m_items.begin(), m_items.end(), clicked);
    for (auto* radio : radiosOfGroup(static_cast<std::size_t>(at - m_items.begin())))
        if (radio != clicked)
            radio->setChecked(false);
}

void Dialog::updateRadioTabStops()
{
    // Tab enters a radio group at its chosen button; a group with none chosen keeps the tab
    // stops of its template.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const auto radios = radiosOfGroup(i);
        if (radios.empty() || radios.front() != m_items[i])
            continue;
        const bool anyChecked
            = std::any_of(radios.begin(), radios.end(), [](auto* r) { return r->isChecked(); });
        for (auto* radio : radios) {
            const auto at = std::find(m_items.begin(), m_items.end(), radio) - m_items.begin();
            const bool stop = anyChecked ? radio->isChecked()
                                         : bool(m_template.controls[at].style & WS_TABSTOP);
            radio->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

bool Dialog::moveInGroup(QObject* from, bool forward)
{
    const auto at = std::find(m_items.begin(), m_items.end(), from);
    if (at == m_items.end())
        return false;
    const auto item = static_cast<std::size_t>(at - m_items.begin());
    const auto [first, end] = groupOf(item);
    const std::size_t size = end - first;
    // The next control of the group that can take the focus, round the group's end.
    for (std::size_t step = 1; step < size; ++step) {
        const std::size_t i = first + (item - first + (forward ? step : size - step)) % size;
        QWidget* widget = m_items[i];
        if (!takesFocus(m_template.controls[i]) || !widget->isEnabled()
            || !widget->isVisibleTo(this))
            continue;
        widget->setFocus(Qt::TabFocusReason);
        // Reaching a radio button chooses it, as a click would.
        if (auto* radio = dynamic_cast<CheckButton*>(widget);
            radio && radio->kind() == CheckButton::Kind::Radio && !radio->isChecked())
            radio->click();
        return true;
    }
    return true; // a group of one: the focus stays
}

bool Dialog::pressMnemonic(QChar letter)
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        QWidget* widget = m_items[i];
        if (!widget->isEnabled() || !widget->isVisibleTo(this))
            continue;
        QChar own;
        if (auto* face = dynamic_cast<DialogButton*>(widget))
            own = toolkitMnemonic(face->id());
        else if (auto* button = dynamic_cast<QAbstractButton*>(widget))
            own = mnemonicOf(button->text());
        else if (auto* label = dynamic_cast<DialogText*>(widget);
                 label && !(m_template.controls[i].style & SS_NOPREFIX))
            own = mnemonicOf(label->text());
        if (own.isNull() || own != letter)
            continue;
        if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        // A label's letter takes the focus to the control after it.
        for (std::size_t next = i + 1; next < m_items.size(); ++next) {
            if (takesFocus(m_template.controls[next]) && m_items[next]->isEnabled()
                && m_items[next]->isVisibleTo(this)) {
                m_items[next]->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return true;
    }
    return false;
}

int Dialog::defaultCommand() const
{
    for (auto* widget : m_items)
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDefault())
            return button->property("controlId").toInt();
    return 1;
}

void Dialog::keyCommand(int id)
{
    if (QWidget* widget = control(id); widget && !widget->isEnabled())
        return;
    onCommand(id);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        const int own = pushButtonId(watched);
        keyCommand(own ? own : defaultCommand());
        return true;
    }
    if (plain && key->key() == Qt::Key_Escape) {
        keyCommand(2);
        return true;
    }
    const bool owned = std::find(m_items.begin(), m_items.end(), watched) != m_items.end();
    if (!owned || (key->modifiers() & Qt::ControlModifier))
        return Window::eventFilter(watched, event);
    // The arrow keys walk the focus control's group, where that control does not use them.
    if (plain && !wantsArrows(watched)) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return moveInGroup(watched, false);
        case Qt::Key_Down:
        case Qt::Key_Right:
            return moveInGroup(watched, true);
        default:
            break;
        }
    }
    // A letter presses the control it names: with Alt from anywhere, and plain where the focus
    // control takes no letters of its own. Alt and a button's own "&" letter is Qt's shortcut,
    // which never comes here.
    const int code = key->key();
    const bool letterKey
        = (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
    const bool alt = key->modifiers() & Qt::AltModifier;
    if (letterKey && (alt || !wantsLetters(watched)) && pressMnemonic(QChar(code)))
        return true;
    return Window::eventFilter(watched, event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // The window system's close is the system menu's Close; the dialog ends only by a handler.
    event->ignore();
    if (!isEnded())
        onSysCommand(SC_CLOSE);
}

} // namespace platform
