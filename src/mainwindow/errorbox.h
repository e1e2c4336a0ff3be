#pragma once

#include <QString>

#include <functional>

// The application's error box: every failure that leaves one of our event handlers ends up
// here, is shown in a modal message box, and the program goes on with the next event. Our own
// code because Qt lets no exception cross its event loop, and the caption and full stop are
// ours.
namespace kalvoro::errorbox {

using Presenter = std::function<void(const QString& text)>;

// The text shown for a failure's message: a full stop is added when the message is not empty
// and its last character comes after "." in byte order (so after a letter, a digit, "\" or
// ":", but not after ".", "!", ")", ",", "-" or a blank).
QString textFor(const QString& message);

// A failure's message in the program's language: the program's own failures are translated,
// any other message is left as it stands.
QString translated(const QString& message);

// Shows a failure's message, translated (as the user sees it: caption "Postcodes", stop icon, one
// OK button, modal), or hands the text to the presenter a test installed.
void show(const QString& message);

// Runs a handler and shows whatever failure leaves it. Returns whether it ran through.
bool guard(const std::function<void()>& handler);

// For tests: receive the texts instead of a modal box. An empty presenter restores the box.
void setPresenter(Presenter presenter);

} // namespace kalvoro::errorbox
