// SPDX-License-Identifier: GPL-3.0-or-later
// What a cell's pictures show, in words, for a screen reader: "Widder" for the sign's picture,
// "Gimel" for the letter's. The pictures have no text of their own in the knowledge base.
#pragma once

#include <QString>

#include <string>

// The pictures of the markup ("astro:3+4") named and joined ("Feuer und Erde"); a picture whose
// meaning the game does not know is "Bild" with its number. Empty for no markup.
QString pictureNames(const std::string& markup);
