/*
 * Folds text into search keys byte for byte and tells short all-digit keys from others.
 */
#include "core/normalize.h"

#include <algorithm>

namespace kalvoro {

std::string normalize(std::string_view text) {
    // transform overwrites characters that already exist, so the key gets its full length first.
    std::string key(text.size(), '\0');
    std::transform(text.begin(), text.end(), key.begin(), foldForSearch);
    return key;
}

bool isNumericKey(std::string_view key) {
    return key.size() < 5 &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace kalvoro
