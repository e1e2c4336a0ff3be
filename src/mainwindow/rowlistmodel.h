#pragma once

#include "core/enterstep.h"
#include "core/placedetails.h"
#include "core/postcodelist.h"
#include "core/townsabroad.h"

#include <QAbstractListModel>

#include <climits>
#include <string_view>

namespace kalvoro {

// The rows of the data file as a list, in name order or in postcode order. Each row's bytes
// are decoded for the screen only when a view asks for them, so a million rows cost nothing
// until they are seen. A row's main municipality and province, where the details file gives
// them, are its tool tip and its description for a screen reader.
class RowListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Rows are numbered with int, as Qt's views number them.
    static constexpr std::size_t maxRows = INT_MAX;

    explicit RowListModel(QObject* parent = nullptr);

    // Shows these rows (at most maxRows), in name order.
    void setRows(PostcodeList rows);

    // The municipality and province of the rows, looked up by each row's bytes; rows that it
    // does not know have none. In postcode order the rows of a code begin with their main
    // municipality as the language names it, then its official name (mainPlaceRanks).
    void setDetails(DetailsTable details);

    // The rows and their details, for the check of a whole list.
    const PostcodeList& list() const { return list_; }
    const DetailsTable& details() const { return details_; }

    // The language that names the municipalities (Dutch unless told), and whose names the
    // nearest name prefers.
    void setLanguage(Language language);

    // The towns abroad that a search which finds nothing may name, and a town's name in the
    // language and its country.
    void setTownsAbroad(TownsAbroad towns);
    QString townAbroadName(int town) const;
    Country townAbroadCountry(int town) const;

    // Shows the rows in the given order. A change of order resets the model: views forget
    // their current row and selection.
    void setOrder(SortOrder order);
    SortOrder order() const { return order_; }

    // What Enter in the search box does to these rows with the typed bytes, from the current
    // row (-1 for none): see kalvoro::enterStep. The outcome's rows are rows of this model.
    EnterOutcome enterStep(int current, std::string_view typed, bool nearestOffered) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The list shows no headers; a screen reader would still read their numbers.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static QString provinceName(Province province);
    // The bytes of the row at a place of the list (0 to rowCount() - 1).
    std::string_view rowAt(int place) const;
    // Where the row at a place of the list lies, in the window's language: "Beveren-Kruibeke-
    // Zwijndrecht, Oost-Vlaanderen", "Oudergem, Brussels Hoofdstedelijk Gewest" ("Auderghem,
    // Région de Bruxelles-Capitale" in French), or "Bijzondere postcode" for an organisation's
    // code; empty when the details do not know the row.
    QString detailsAt(int place) const;
    // The row's tool tip: the whole row as a person reads it ("9130 Kallo") and its details
    // below it, as rich text.
    QString toolTipAt(int place) const;
    // Gives the list the ranks of the details and the language, for postcode order and for
    // the nearest name; a list in postcode order is shown again from its top.
    void rankRows();

    PostcodeList list_;
    DetailsTable details_;
    TownsAbroad townsAbroad_;
    SortOrder order_ = SortOrder::Name;
    Language language_ = Language::Dutch;
};

} // namespace kalvoro
