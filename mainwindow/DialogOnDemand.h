// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog that is built when it is first needed. None of the window's dialogs shows at start,
// and building them (the help text, the high-score file and its table, their pictures) would
// only keep the window from showing.
#pragma once

#include <functional>
#include <utility>

template <class Dialog>
class DialogOnDemand {
public:
    // The factory builds the dialog; whoever gives it keeps the dialog and must keep it alive as
    // long as the window is.
    using Factory = std::function<Dialog*()>;

    DialogOnDemand() = default;
    // Any callable that returns the dialog, so that a lambda can be given as it is.
    template <class Callable>
    DialogOnDemand(Callable factory) : factory_(std::move(factory)) {}

    // The dialog, built on the first call; nullptr when there is no factory.
    Dialog* get()
    {
        if (factory_)
            dialog_ = std::exchange(factory_, nullptr)();
        return dialog_;
    }
    // The dialog if it has been built; nullptr otherwise.
    Dialog* built() const { return dialog_; }

private:
    Factory factory_;
    Dialog* dialog_ = nullptr;
};
