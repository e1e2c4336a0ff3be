#pragma once

#include "core/failure.h"

#include <QString>

#include <functional>

// The application's error box: a failure the program reports is shown in a modal message box
// with the caption "Postcodes", and the program goes on.
namespace kalvoro::errorbox {

using Presenter = std::function<void(const QString& text)>;

// A failure in the program's language: "Cannot open file C:\Tools\postc.dat". (The program's
// own Dutch has always worded its failures in English.)
QString message(const Failure& failure);

// The box's caption, "Postcodes" in the program's language.
QString caption();

// The text shown for a message: a full stop is added when the message is not empty and its
// last character comes after "." in byte order (so after a letter, a digit, "\" or ":", but
// not after ".", "!", ")", ",", "-" or a blank).
QString textFor(const QString& message);

// Shows a failure as the user sees it (caption "Postcodes", stop icon, one OK button, modal),
// or hands its text to the presenter a test installed.
void show(const Failure& failure);

// For tests: receive the texts instead of a modal box. An empty presenter restores the box.
void setPresenter(Presenter presenter);

} // namespace kalvoro::errorbox
