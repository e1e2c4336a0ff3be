#pragma once

// The shipped postcode list and its details, loaded once for all the check's tests.

#include "check/placecheck.h"
#include "core/datafile.h"
#include "core/placedetails.h"
#include "core/postcodelist.h"

#include <gtest/gtest.h>

namespace kalvoro::test {

struct ShippedList {
    PostcodeList list{loadDataFile(KALVORO_TEST_DATA_FILE).value()};
    DetailsTable details{loadDetailsFile(KALVORO_TEST_DETAILS_FILE)};
    check::PlaceChecker checker{list, details};

    static const ShippedList& get() {
        static const ShippedList shipped;
        return shipped;
    }
};

} // namespace kalvoro::test
