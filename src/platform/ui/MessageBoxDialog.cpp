// The box's layout in pixels of the system font, turned into dialog units for its template.
#include "platform/ui/MessageBoxDialog.h"

#include "platform/ui/DialogUnits.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"

#include <QFontMetrics>
#include <algorithm>

namespace platform {

namespace {
    // In pixels of the 8 x 16 system font: the margins round the text, the widest text line
    // before it wraps, the faces' size (32 x 20 dialog units) and the gap between them.
    constexpr int kMarginPx = 16;
    // Text wraps at 400 pixels. A message narrower than 128 pixels still gets 128, so a short line
    // does not leave a box much narrower than its caption.
    constexpr int kMaxTextWidthPx = 400;
    constexpr int kMinTextWidthPx = 128;
    constexpr int kButtonWidthPx = 64;
    constexpr int kButtonHeightPx = 40;
    constexpr int kButtonGapPx = 8;
    constexpr int kBottomMarginPx = 10;

    // One button of the box, given by the id it answers with.
    struct Answer {
        int id;
    };
    // The buttons from left to right. The same order sets their places in the row.
    constexpr Answer kQuestionAnswers[] { { IDYES }, { IDNO }, { IDCANCEL } };
    constexpr Answer kOkAnswer[] { { IDOK } };

    // The low four bits of the style pick the button set. Only MB_YESNOCANCEL gives the three
    // question buttons; every other value there gets a single OK.
    bool isQuestionStyle(unsigned style) { return (style & 0x000F) == MB_YESNOCANCEL; }
}

MessageBoxTemplate::MessageBoxTemplate(
    const std::string& text, const std::string& caption, unsigned style)
    : boxText(text)
    , boxCaption(caption)
    , boxTemplate {}
{
    const QFont font = systemFont();
    const QFontMetrics metrics(font);
    const DialogUnits units = DialogUnits::fromFont(font);
    // Dialog units are a quarter of the font's base width and an eighth of its base height,
    // rounded to nearest. With an 8 x 16 base, 64 px gives (256 + 4) / 8 = 32 and 40 px gives (320
    // + 8) / 16 = 20.
    const auto toUnitsX = [&](int px) { return (px * 4 + units.baseX() / 2) / units.baseX(); };
    const auto toUnitsY = [&](int px) { return (px * 8 + units.baseY() / 2) / units.baseY(); };

    // The 10000-pixel height leaves the wrapped text room to grow downward, so the returned
    // rectangle is its true wrapped size.
    const QRect textBox = metrics.boundingRect(QRect(0, 0, kMaxTextWidthPx, 10000),
        Qt::TextWordWrap | Qt::AlignHCenter, QString::fromLatin1(boxText.c_str()));
    const int textWidth = std::max(kMinTextWidthPx, textBox.width());
    const int textHeight = textBox.height();

    const bool question = isQuestionStyle(style);
    const int buttons = question ? 3 : 1;
    // Three buttons make 3 * 64 + 2 * 8 = 208 pixels and one makes 64. A short question text of
    // 128 thus gives a box 208 + 32 = 240 wide.
    const int rowWidth = buttons * kButtonWidthPx + (buttons - 1) * kButtonGapPx;
    const int width = std::max(textWidth, rowWidth) + 2 * kMarginPx;
    // Margin, text, margin, button row, then a smaller bottom margin.
    const int buttonsTop = kMarginPx + textHeight + kMarginPx;
    const int height = buttonsTop + kButtonHeightPx + kBottomMarginPx;

    // The text spans the whole inner width and is centred in it. SS_NOPREFIX keeps an ampersand in
    // the message as a plain character.
    boxControls.push_back(
        { kNoControlId, ControlKind::Static, boxText, toUnitsX(kMarginPx), toUnitsY(kMarginPx),
            toUnitsX(width - 2 * kMarginPx), toUnitsY(textHeight), SS_CENTER | SS_NOPREFIX });
    // Centres the row: in a 240-pixel box the 208-pixel row starts at 16.
    int left = (width - rowWidth) / 2;
    const auto answers
        = question ? std::span<const Answer>(kQuestionAnswers) : std::span<const Answer>(kOkAnswer);
    for (const Answer& answer : answers) {
        // Each button gets WS_TABSTOP, so Tab moves between the answers.
        boxControls.push_back(
            { answer.id, ControlKind::BitmapButton, "", toUnitsX(left), toUnitsY(buttonsTop),
                toUnitsX(kButtonWidthPx), toUnitsY(kButtonHeightPx), WS_TABSTOP });
        left += kButtonWidthPx + kButtonGapPx;
    }
    // The template is placed at 0, 0 because DS_CENTER lets the dialog decide where it stands.
    boxTemplate = DialogTemplate { "MESSAGEBOX", boxCaption, DialogFont::System, 0, 0,
        toUnitsX(width), toUnitsY(height),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, boxControls };
}

// MessageBoxTemplate is the first base, so it is fully built before Dialog receives boxTemplate.
// With the bases swapped, Dialog would be handed an unbuilt template.
MessageBoxDialog::MessageBoxDialog(
    Window* owner, const std::string& text, const std::string& caption, unsigned style)
    : MessageBoxTemplate(text, caption, style)
    , Dialog(owner, boxTemplate)
    , m_question(isQuestionStyle(style))
{
}

// The window must exist before the modal loop starts; the loop's result is the box's answer.
int MessageBoxDialog::run()
{
    create();
    return runModalLoop();
}

// Every id other than a Cancel on a box without Cancel goes to endDialog unchanged.
void MessageBoxDialog::onCommand(int id)
{
    // Escape and Close send 2, which a box without Cancel answers as OK.
    if (id == IDCANCEL && !m_question)
        id = IDOK;
    endDialog(id);
}

} // namespace platform
