#include "mainwindow/rowlistmodel.h"

#include "mainwindow/codepage.h"
#include "mainwindow/shorttooltip.h"

#include <QFontMetrics>
#include <QToolTip>

#include <utility>

namespace kalvoro {

namespace {

// More than the widest screen shows of a row at any font size.
constexpr std::size_t shownCharacters = 8192;

} // namespace

RowListModel::RowListModel(QObject* parent) : QAbstractListModel(parent) {}

void RowListModel::setRows(PostcodeList rows) {
    beginResetModel();
    list_ = std::move(rows);
    list_.setPostcodeRanks(mainPlaceRanks(list_.rows(), details_, language_));
    list_.setReaderRanks(readerRanks(list_.rows(), details_, language_));
    order_ = SortOrder::Name;
    endResetModel();
}

void RowListModel::setOrder(SortOrder order) {
    if (order == order_) {
        return;
    }
    beginResetModel();
    order_ = order;
    list_.order(order_); // made here, the first time, rather than in the view's first look
    endResetModel();
}

void RowListModel::setDetails(DetailsTable details) {
    details_ = std::move(details);
    rankRows();
}

void RowListModel::setLanguage(Language language) {
    language_ = language;
    rankRows();
}

void RowListModel::rankRows() {
    list_.setReaderRanks(readerRanks(list_.rows(), details_, language_));
    if (order_ == SortOrder::Postcode) {
        beginResetModel();
        list_.setPostcodeRanks(mainPlaceRanks(list_.rows(), details_, language_));
        endResetModel();
        return;
    }
    list_.setPostcodeRanks(mainPlaceRanks(list_.rows(), details_, language_));
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
    }
}

void RowListModel::setTownsAbroad(TownsAbroad towns) {
    townsAbroad_ = std::move(towns);
}

QString RowListModel::townAbroadName(int town) const {
    return codepage::toScreen(
        townsAbroad_.towns().at(static_cast<std::size_t>(town)).nameIn(language_));
}

Country RowListModel::townAbroadCountry(int town) const {
    return townsAbroad_.towns().at(static_cast<std::size_t>(town)).country;
}

EnterOutcome RowListModel::enterStep(int current, std::string_view typed,
                                     bool nearestOffered) const {
    return kalvoro::enterStep(list_, order_, current, typed, nearestOffered, townsAbroad_);
}

std::string_view RowListModel::rowAt(int place) const {
    return list_.rows()[list_.rowAt(order_, static_cast<std::size_t>(place))];
}

QString RowListModel::provinceName(Province province) {
    switch (province) {
    case Province::Antwerp:
        return tr("Antwerpen");
    case Province::Limburg:
        return tr("Limburg");
    case Province::EastFlanders:
        return tr("Oost-Vlaanderen");
    case Province::FlemishBrabant:
        return tr("Vlaams-Brabant");
    case Province::WestFlanders:
        return tr("West-Vlaanderen");
    case Province::WalloonBrabant:
        return tr("Waals-Brabant");
    case Province::Hainaut:
        return tr("Henegouwen");
    case Province::Liege:
        return tr("Luik");
    case Province::Luxembourg:
        return tr("Luxemburg");
    case Province::Namur:
        return tr("Namen");
    case Province::Brussels:
        // The 19 municipalities belong to no province: the region stands in its place.
        return tr("Brussels Hoofdstedelijk Gewest");
    case Province::Organisation:
        break;
    }
    return {};
}

QString RowListModel::detailsAt(int place) const {
    const PlaceDetails* found = details_.find(rowAt(place));
    if (!found) {
        return {};
    }
    if (found->province == Province::Organisation) {
        return tr("Bijzondere postcode");
    }
    return codepage::toScreen(found->municipalityIn(language_)) + QStringLiteral(", ") +
           provinceName(found->province);
}

QString RowListModel::toolTipAt(int place) const {
    // The whole row, which the list may cut at its right edge, over where it lies. Rich text
    // on lines that never wrap, so that a row holding "<" shows as it is.
    QString text = codepage::toScreen(rowAt(place).substr(0, shownCharacters)).simplified();
    // A few lines at most, for a row far longer than any place name.
    const QFontMetrics metrics(QToolTip::font());
    text = shortToolTip(text, metrics, metrics.averageCharWidth() * 100, 3).toHtmlEscaped();
    if (const QString details = detailsAt(place); !details.isEmpty()) {
        text += QStringLiteral("<br>") + details.toHtmlEscaped();
    }
    return QStringLiteral("<p style=\"white-space:pre\">") + text + QStringLiteral("</p>");
}

int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= rowCount()) {
        return {};
    }
    // A row is drawn from its start; what lies beyond the widest screen is never seen, and a
    // row of megabytes would keep the text engine busy for nothing.
    switch (role) {
    case Qt::DisplayRole:
        return codepage::toScreen(rowAt(index.row()).substr(0, shownCharacters));
    case Qt::AccessibleTextRole:
        // As a person reads the row: "9000 Gent", not the blanks that line up the columns.
        return codepage::toScreen(rowAt(index.row()).substr(0, shownCharacters)).simplified();
    case Qt::AccessibleDescriptionRole:
        return detailsAt(index.row());
    case Qt::ToolTipRole:
        return toolTipAt(index.row());
    default:
        return {};
    }
}

QVariant RowListModel::headerData(int, Qt::Orientation, int) const {
    return {};
}

} // namespace kalvoro
