#pragma once

// The plain letters of Windows-1252: what both the collation and the search's fold read a
// letter as, before each adds rules of its own.
namespace kalvoro::plainletters {

// The plain small letter of an ASCII letter or of a letter with an accent, a diaeresis, a
// cedilla, a tilde, a ring or a caron (À to Å, Ç, È to Ë, Ñ, Š, Ÿ...), small or capital; 0 for
// any other byte, the ligatures, ß, Ø, Ð and Þ among them.
constexpr char of(int b) {
    if (b >= 'a' && b <= 'z') {
        return static_cast<char>(b);
    }
    if (b >= 'A' && b <= 'Z') {
        return static_cast<char>(b - 'A' + 'a');
    }
    switch (b) {
    case 0x8A: // Š
    case 0x9A: // š
        return 's';
    case 0x8E: // Ž
    case 0x9E: // ž
        return 'z';
    case 0x9F: // Ÿ
    case 0xDD: // Ý
    case 0xFD: // ý
    case 0xFF: // ÿ
        return 'y';
    case 0xC7: // Ç
    case 0xE7: // ç
        return 'c';
    case 0xD1: // Ñ
    case 0xF1: // ñ
        return 'n';
    default:
        break;
    }
    // The small letters from 0xE0 on mirror the capitals from 0xC0 on.
    const int capital = b >= 0xE0 ? b - 0x20 : b;
    if (capital >= 0xC0 && capital <= 0xC5) {
        return 'a'; // À Á Â Ã Ä Å
    }
    if (capital >= 0xC8 && capital <= 0xCB) {
        return 'e'; // È É Ê Ë
    }
    if (capital >= 0xCC && capital <= 0xCF) {
        return 'i'; // Ì Í Î Ï
    }
    if (capital >= 0xD2 && capital <= 0xD6) {
        return 'o'; // Ò Ó Ô Õ Ö
    }
    if (capital >= 0xD9 && capital <= 0xDC) {
        return 'u'; // Ù Ú Û Ü
    }
    return 0;
}

} // namespace kalvoro::plainletters
