// SPDX-License-Identifier: GPL-3.0-or-later
// An element of the Tree of Life: the ten spheres are 1..10, the twenty-two paths 11..32. An
// element's number is also its row in the knowledge base. 0 stands for no element wherever a
// number may be none.
#pragma once

#include <optional>
#include <string_view>

class Element {
public:
    static constexpr int SphereCount = 10;
    static constexpr int PathCount = 22;
    static constexpr int Count = SphereCount + PathCount;

    static constexpr bool isElement(int number) { return number >= 1 && number <= Count; }
    static constexpr bool isSphere(int number) { return number >= 1 && number <= SphereCount; }
    // The element of the number; nothing outside 1..32.
    static constexpr std::optional<Element> from(int number)
    {
        return isElement(number) ? std::optional<Element>(Element(number)) : std::nullopt;
    }

    constexpr int number() const { return number_; }
    constexpr bool sphere() const { return isSphere(number_); }
    // What the game calls its kind: "Sephira" or "Pfad".
    constexpr std::string_view kindName() const { return sphere() ? "Sephira" : "Pfad"; }

    constexpr bool operator==(const Element&) const = default;

private:
    constexpr explicit Element(int number) : number_(number) {}

    int number_;
};
