/*
 * Works out whether a list's bytes are UTF-8 or Windows-1252 and converts text between the list's
 * encoding and Windows-1252. The judging and the converting walk UTF-8 with the same decoder but
 * treat a bad byte differently: to the judge it settles that the text is Windows-1252, to the
 * converter it is one '?' and the walk goes on. Nothing is kept between calls, so the caller holds
 * on to the form found and passes its encoding back in.
 */
#include "check/listencoding.h"

#include "core/windows1252.h"

#include <algorithm>
#include <optional>

namespace kalvoro::check {

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// The character at `at` in UTF-8 and its length, or nothing for a byte that begins no valid
// sequence (too short, overlong, a surrogate or beyond U+10FFFF).
struct Decoded {
    char32_t character;
    std::size_t length;
};

// `at` must lie inside the text, as the lead byte is read before any length check.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t character = 0;
    // 0xC0 and 0xC1 are left out because they could only begin an overlong form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length, the smallest character that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < smallest[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{character, length};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char windows1252Byte(char32_t c) {
    // The range is tested before the cast, which would cut U+1F600 down to U+F600 and look up
    // another character.
    if (c <= 0xFFFF) {
        if (const auto byte = windows1252::fromUnicode(static_cast<char16_t>(c))) {
            return static_cast<char>(*byte);
        }
    }
    return '?';
}

} // namespace

TextForm textFormOf(std::string_view bytes) {
    if (bytes.starts_with(utf8Bom)) {
        return {Encoding::Utf8, utf8Bom.size()};
    }
    bool wide = false;
    // One bad sequence decides for the whole list: in a Windows-1252 "Liège" the è is 0xE8, which
    // would lead three bytes, but the "g" after it continues nothing.
    for (std::size_t at = 0; at < bytes.size();) {
        const auto decoded = decodeAt(bytes, at);
        if (!decoded) {
            return {Encoding::Windows1252, 0};
        }
        wide = wide || decoded->length > 1;
        at += decoded->length;
    }
    return {wide ? Encoding::Utf8 : Encoding::Windows1252, 0};
}

bool looksLikeText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) {
        return false;
    }
    // Form feeds and the like turn up in lists now and then; a file of another kind has them
    // everywhere. Judged on its beginning, where a file's kind shows.
    const std::string_view start = bytes.substr(0, 64 * 1024);
    const auto controls = std::count_if(start.begin(), start.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\r' && b != '\n';
    });
    // At most one byte in a hundred may be a control: 50 in 5000 pass, 51 do not. Empty input
    // passes.
    return static_cast<std::size_t>(controls) * 100 <= start.size();
}

std::string toWindows1252(std::string_view text, Encoding from) {
    if (from == Encoding::Windows1252) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = decodeAt(text, at);
        out += decoded ? windows1252Byte(decoded->character) : '?';
        // After a bad byte only that byte is skipped, so a valid character right behind it is
        // still read.
        at += decoded ? decoded->length : 1;
    }
    return out;
}

std::string fromWindows1252(std::string_view text, Encoding to) {
    if (to == Encoding::Windows1252) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        appendUtf8(out, windows1252::toUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string fromUtf8(std::string_view text, Encoding to) {
    return to == Encoding::Utf8 ? std::string(text) : toWindows1252(text, Encoding::Utf8);
}

} // namespace kalvoro::check
