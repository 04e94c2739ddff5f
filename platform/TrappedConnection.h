// One way for a window to wire a control's signal to its handler: the handler always runs under
// the window's error policy (RunTrapped), so no error of the engine ever leaves the event loop.
//
//     platform::ConnectTrapped(&button, &QPushButton::clicked, this, [this] { Calculate(); });
//
// The handler may take the signal's arguments or none of them; the optional reset runs when
// the handler raises a type mismatch (13).
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/ErrorTrap.h"

namespace platform {

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectTrapped(Sender* sender, Signal signal, QWidget* window,
                                       Handler handler,
                                       std::function<void()> onTypeMismatch = {}) {
    // The slot takes exactly the arguments the handler takes, so Qt passes the signal's
    // leading arguments that the handler wants and drops the rest.
    return QObject::connect(
        sender, signal, window,
        [window, handler = std::move(handler), onTypeMismatch = std::move(onTypeMismatch)](
            auto&&... args) mutable -> void
            requires std::is_invocable_v<Handler&, decltype(args)...>
        {
            RunTrapped([&] { handler(std::forward<decltype(args)>(args)...); }, onTypeMismatch,
                       window);
        });
}

}  // namespace platform
