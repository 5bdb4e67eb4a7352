// Each call goes to the control of that id; a control of another kind ignores it.
#include "settings/TemplateDialogControls.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScrollBar.h"

// Only a reference to the dialog is kept, so the dialog must outlive this object; VolumeDialog and
// VolumeTestDialog build it as a member from *this.
TemplateDialogControls::TemplateDialogControls(platform::Dialog& dialog)
    : m_dialog(dialog)
{
}

bool TemplateDialogControls::isChecked(int id) const { return m_dialog.isButtonChecked(id); }
void TemplateDialogControls::setChecked(int id, bool checked) { m_dialog.checkButton(id, checked); }
void TemplateDialogControls::enableControl(int id, bool enabled)
{
    m_dialog.enableControl(id, enabled);
}
void TemplateDialogControls::showControl(int id, bool visible)
{
    m_dialog.showControl(id, visible);
}
void TemplateDialogControls::setControlText(int id, const std::string& text)
{
    // Texts written with Windows line breaks, such as page 5 of the volume test help and the test
    // result, have each "\r\n" turned into "\n" before they reach the control.
    m_dialog.setItemText(id, QString::fromStdString(text).replace("\r\n", "\n"));
}

void TemplateDialogControls::addItem(int id, const std::string& text)
{
    // When comboBox(id) gives null, the call does nothing, as with the scroll bar calls below.
    if (platform::ComboBox* combo = m_dialog.comboBox(id))
        combo->addString(QString::fromStdString(text));
}
void TemplateDialogControls::selectItem(int id, int index)
{
    if (platform::ComboBox* combo = m_dialog.comboBox(id))
        combo->setCurSel(index);
}
int TemplateDialogControls::selectedItem(int id) const
{
    const platform::ComboBox* combo = m_dialog.comboBox(id);
    // With no combo box of that id the answer is -1, the same value as no selection, so callers
    // treat it as nothing chosen.
    return combo ? combo->curSel() : -1;
}

void TemplateDialogControls::setScrollRange(int id, int low, int high)
{
    if (platform::ScrollBar* bar = m_dialog.scrollBar(id))
        bar->setScrollRange(low, high);
}
void TemplateDialogControls::setScrollPosition(int id, int position)
{
    if (platform::ScrollBar* bar = m_dialog.scrollBar(id))
        bar->setPos(position);
}
int TemplateDialogControls::scrollPosition(int id) const
{
    const platform::ScrollBar* bar = m_dialog.scrollBar(id);
    // With no scroll bar of that id the position reads as 0.
    return bar ? bar->pos() : 0;
}

void TemplateDialogControls::setTimer(int timerId, int periodMs)
{
    m_dialog.setTimer(timerId, periodMs);
}
void TemplateDialogControls::killTimer(int timerId) { m_dialog.killTimer(timerId); }
void TemplateDialogControls::showDialog(bool visible) { m_dialog.setVisible(visible); }
void TemplateDialogControls::endDialog(int result) { m_dialog.endDialog(result); }
platform::WindowHandle TemplateDialogControls::windowHandle() const { return m_dialog.handle(); }
