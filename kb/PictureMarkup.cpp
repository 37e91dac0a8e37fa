// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMarkup.h"

#include "Conversions.h"

PictureMarkup SplitPictureMarkup(const std::string& markup, std::size_t maxNumbers)
{
    PictureMarkup request;
    const std::size_t first = markup.find_first_of(":+");
    request.Tag = markup.substr(0, first);
    for (std::size_t start = first; start != std::string::npos && request.Numbers.size() < maxNumbers;) {
        const std::size_t next = markup.find_first_of(":+", start + 1);
        const std::size_t length = next == std::string::npos ? std::string::npos : next - start - 1;
        request.Numbers.push_back(parseInt(markup.substr(start + 1, length)));
        start = next;
    }
    return request;
}
