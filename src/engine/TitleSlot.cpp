// The one copy of text into a title slot.
#include "engine/TitleSlot.h"

#include <algorithm>

void setTitle(TitleSlot& slot, std::string_view text)
{
    slot.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), slot.size() - 1), slot.begin());
}
