#pragma once

#include <QByteArray>

// A small list of addresses as Excel in Belgium saves it (Windows-1252, semicolons, CR LF),
// with one row of each verdict, and the copy that its check writes.
namespace testlists {

inline const QByteArray slippedList = "Naam;Postcode;Gemeente\r\n"
                                      "\"Peeters; Jan\";9000;Gent\r\n"
                                      "An;8500;Kortijk\r\n"
                                      "Lee;3000;Hasselt\r\n"
                                      "Xavier;1234;Zzyzx\r\n"
                                      "Yves;4020;Li\xE8ge\r\n";
inline const QByteArray slippedCopy = "Naam;Postcode;Gemeente;Controle;Voorstel\r\n"
                                      "\"Peeters; Jan\";9000;Gent;ok;\r\n"
                                      "An;8500;Kortijk;place;8500 Kortrijk\r\n"
                                      "Lee;3000;Hasselt;postcode;3500 Hasselt\r\n"
                                      "Xavier;1234;Zzyzx;unknown;\r\n"
                                      "Yves;4020;Li\xE8ge;ok;\r\n";

} // namespace testlists
