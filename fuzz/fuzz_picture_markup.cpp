// SPDX-License-Identifier: GPL-3.0-or-later
// Any string as a cell: its text and markup parts, and the picture request in the markup.
#include "KnowledgeBase.h"
#include "PictureMarkup.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string cell(reinterpret_cast<const char*>(data), size);
    const std::string text = KnowledgeBase::TextPart(cell);
    const std::string markup = KnowledgeBase::MarkupPart(cell);
    if (text.size() > cell.size() || markup.size() > cell.size())
        std::abort();
    const PictureMarkup split = SplitPictureMarkup(markup);
    if (split.Numbers.size() > 5)
        std::abort();
    SplitPictureMarkup(cell, 1000);
    return 0;
}
