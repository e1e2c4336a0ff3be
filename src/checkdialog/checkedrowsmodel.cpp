/*
 * Presents a checked list to Qt's views without copying it: each cell is fetched from the list,
 * and each suggestion worded by the checker, when a view asks. The model's own state is the number
 * of rows shown, which grows when the owner calls showCheckedRows after a stretch of rows has been
 * checked. The list and checker are held by reference, so a model serves one list and must go
 * before it.
 */
#include "checkdialog/checkedrowsmodel.h"

#include "checktexts/checktexts.h"
#include "core/windows1252.h"

#include <QCoreApplication>

namespace kalvoro {

namespace {

QString fromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        // Each byte gives exactly one QChar, so the space reserved above is enough.
        text += QChar(windows1252::toUnicode(static_cast<unsigned char>(c)));
    }
    return text;
}

// A field as one line: a line break inside quotes shows as a blank.
QString oneLine(std::string_view bytes) {
    return fromWindows1252(bytes).simplified();
}

} // namespace

CheckedRowsModel::CheckedRowsModel(const check::CheckedList& list,
                                   const check::PlaceChecker& checker, QObject* parent)
    : QAbstractTableModel(parent), list_(list), checker_(checker) {}

void CheckedRowsModel::showCheckedRows() {
    const int checked = static_cast<int>(list_.checkedRows());
    // With nothing new the range below would end before it begins, which beginInsertRows does not
    // allow.
    if (checked <= shown_) {
        return;
    }
    // The last row is inclusive: with 64 rows shown and 128 checked, rows 64 to 127 come in. The
    // count may change only between the begin and end calls, or the views lose step with the
    // model.
    beginInsertRows({}, shown_, checked - 1);
    shown_ = checked;
    endInsertRows();
}

int CheckedRowsModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows beneath a cell, so a valid parent has none.
    return parent.isValid() ? 0 : shown_;
}

int CheckedRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CheckedRowsModel::suggestionAt(int row) const {
    return fromWindows1252(
        checker_.suggestionText(list_.verdict(static_cast<std::size_t>(row)).suggestion));
}

QString CheckedRowsModel::descriptionAt(int row) const {
    const check::Status status = list_.verdict(static_cast<std::size_t>(row)).status;
    const QString suggestion = suggestionAt(row);
    if (suggestion.isEmpty()) {
        return checktexts::statusText(status);
    }
    //: What a screen reader says of a checked row: its status, then the suggested place.
    return tr("%1, voorstel %2").arg(checktexts::statusText(status), suggestion);
}

QVariant CheckedRowsModel::data(const QModelIndex& index, int role) const {
    // Bounded by the rows shown and not by the list's length, so no verdict is asked for a row
    // still to be checked.
    if (!index.isValid() || index.row() >= shown_ || index.column() >= ColumnCount) {
        return {};
    }
    const int row = index.row();
    const check::Verdict verdict = list_.verdict(static_cast<std::size_t>(row));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        switch (index.column()) {
        case Line:
            // The other columns repeat their text as a tooltip, for when the cell cuts it off; the
            // line number has none.
            return role == Qt::DisplayRole
                       ? QVariant(static_cast<qulonglong>(
                             list_.fieldsOf(static_cast<std::size_t>(row)).line))
                       : QVariant();
        case Postcode:
            return oneLine(list_.fieldsOf(static_cast<std::size_t>(row)).postcode);
        case Place:
            return oneLine(list_.fieldsOf(static_cast<std::size_t>(row)).place);
        case Status:
            return checktexts::statusText(verdict.status);
        case Suggestion:
            return suggestionAt(row);
        default:
            return {};
        }
    }
    case Qt::AccessibleDescriptionRole:
        return descriptionAt(row);
    case Qt::TextAlignmentRole:
        return index.column() == Line ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    // This role, like the description and the place to show, ignores the column, so any cell of a
    // row can be asked.
    case NeedsLookRole:
        return check::needsLook(verdict.status);
    case ShowRole: {
        const QString suggestion = suggestionAt(row);
        if (!suggestion.isEmpty()) {
            return suggestion;
        }
        const check::RowFields fields = list_.fieldsOf(static_cast<std::size_t>(row));
        // A row without a suggestion offers its own fields. If one is empty the joining blank is
        // trimmed off, so a place alone gives just "Gent".
        const QString own = oneLine(fields.postcode) + u' ' + oneLine(fields.place);
        return own.trimmed();
    }
    default:
        return {};
    }
}

QVariant CheckedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case Line:
        return tr("Regel");
    case Postcode:
        return tr("Postcode");
    case Place:
        return tr("Gemeente");
    case Status:
        return tr("Controle");
    case Suggestion:
        return tr("Voorstel");
    default:
        return {};
    }
}

} // namespace kalvoro
