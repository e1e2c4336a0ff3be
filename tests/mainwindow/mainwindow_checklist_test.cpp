// "Lijst controleren": a list of addresses checked in the window, as a user does it with the
// keyboard, and the table of checked rows under Qt's model tester.

#include "check/listcheck.h"
#include "checkdialog/checkedrowsmodel.h"
#include "checkdialog/listcheckdialog.h"
#include "core/datafile.h"
#include "slippedlist.h"
#include "windowtest.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using kalvoro::ListCheckDialog;

namespace {

using testlists::slippedCopy;
using testlists::slippedList;

QString writeList(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString file = dir.filePath(name);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(bytes);
    }
    return file;
}

QByteArray contentsOf(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

ListCheckDialog* openDialog(MainWindow& window) {
    return window.findChild<ListCheckDialog*>(u"listCheckDialog"_s);
}

QString summaryOf(const ListCheckDialog* dialog) {
    return dialog->findChild<QLabel*>(u"summary"_s)->text();
}

bool waitUntilChecked(const ListCheckDialog* dialog) {
    return QTest::qWaitFor([&] { return !dialog->checking(); }, 30000);
}

} // namespace

class CheckListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        forgetWindowSettings();
        QVERIFY(dir_.isValid());
    }

    // The rows come in as they are checked; Qt's tester watches every change, the filter's too.
    void tableOfCheckedRows() {
        const kalvoro::PostcodeList list(kalvoro::loadDataFile(KALVORO_DATA_FILE_BESIDE).value());
        const kalvoro::DetailsTable details;
        const kalvoro::check::PlaceChecker checker(list, details);
        auto read = kalvoro::check::CheckedList::read(slippedList.toStdString());
        auto& checked = std::get<kalvoro::check::CheckedList>(read);
        kalvoro::CheckedRowsModel model(checked, checker);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        checked.check(checker, 0, 2);
        model.showCheckedRows();
        QCOMPARE(model.rowCount(), 2);
        checked.check(checker, 2, 5);
        model.showCheckedRows();
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 5);
        const auto at = [&](int row, int column, int role = Qt::DisplayRole) {
            return model.index(row, column).data(role).toString();
        };
        QCOMPARE(at(1, kalvoro::CheckedRowsModel::Line), u"3"_s);
        QCOMPARE(at(1, kalvoro::CheckedRowsModel::Postcode), u"8500"_s);
        QCOMPARE(at(1, kalvoro::CheckedRowsModel::Place), u"Kortijk"_s);
        QCOMPARE(at(1, kalvoro::CheckedRowsModel::Status), u"verkeerde gemeente"_s);
        QCOMPARE(at(1, kalvoro::CheckedRowsModel::Suggestion), u"8500 Kortrijk"_s);
        QCOMPARE(at(4, kalvoro::CheckedRowsModel::Place), u"Li\u00E8ge"_s);
        // What a screen reader hears of each cell of a row.
        for (int column = 0; column < model.columnCount(); ++column) {
            QCOMPARE(at(1, column, Qt::AccessibleDescriptionRole),
                     u"verkeerde gemeente, voorstel 8500 Kortrijk"_s);
            QCOMPARE(at(0, column, Qt::AccessibleDescriptionRole), u"juist"_s);
        }
        QCOMPARE(at(3, 0, Qt::AccessibleDescriptionRole), u"onbekend"_s);
        // The place to show: the suggestion, else the row's own pair.
        QCOMPARE(at(2, 0, kalvoro::CheckedRowsModel::ShowRole), u"3500 Hasselt"_s);
        QCOMPARE(at(0, 0, kalvoro::CheckedRowsModel::ShowRole), u"9000 Gent"_s);
    }

    // Ctrl+O is the window's key for it; no tool button comes with it.
    void ctrlOOpensTheCheck() {
        MainWindow window;
        auto* action = window.findChild<QAction*>(u"checkListAction"_s);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QVERIFY(window.actions().contains(action));
        for (const QToolButton* button : window.findChildren<QToolButton*>()) {
            QVERIFY(button->defaultAction() != action);
        }
    }

    // Checked in the window as on the command line; only the rows to look at; Enter shows the
    // suggestion in the main list; the copy saved as the command line writes it.
    void checksAListByKeyboard() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString file = writeList(dir_, u"klanten.csv"_s, slippedList);
        window.checkList(file);
        ListCheckDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QVERIFY(waitUntilChecked(dialog));
        QCOMPARE(summaryOf(dialog), u"klanten.csv: 5 rijen: 2 juist, 1 verkeerde postcode, "
                                    u"1 verkeerde gemeente, 1 onbekend"_s);
        auto* table = dialog->findChild<QTableView*>(u"checkedRows"_s);
        QCOMPARE(table->model()->rowCount(), 5);

        // Alt+A: only the rows that need a look.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
        // A button's key clicks it as the mouse would, a moment later.
        QTRY_VERIFY(dialog->findChild<QCheckBox*>(u"onlyNeedsLook"_s)->isChecked());
        QCOMPARE(table->model()->rowCount(), 3);
        QCOMPARE(table->model()->index(0, kalvoro::CheckedRowsModel::Suggestion).data().toString(),
                 u"8500 Kortrijk"_s);

        // A screen reader hears each row's status and suggestion with its cells.
        QAccessibleInterface* accessibleTable = QAccessible::queryAccessibleInterface(table);
        QVERIFY(accessibleTable && accessibleTable->tableInterface());
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface* cell = accessibleTable->tableInterface()->cellAt(0, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Description),
                     u"verkeerde gemeente, voorstel 8500 Kortrijk"_s);
        }
        QCOMPARE(accessibleTable->tableInterface()->cellAt(0, 3)->text(QAccessible::Name),
                 u"verkeerde gemeente"_s);

        // Enter on a row shows its suggestion in the main list.
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(window.findChild<QLineEdit*>(u"searchBox"_s)->text(), u"8500 Kortrijk"_s);
        const auto* list = window.findChild<QAbstractItemView*>(u"placeList"_s);
        QCOMPARE(list->currentIndex().data().toString().simplified(), u"8500 Kortrijk"_s);
        QVERIFY(dialog->isVisible());

        // Saved as the command line writes it; never over the list.
        const QString copy = dir_.filePath(u"nagekeken.csv"_s);
        QVERIFY(dialog->findChild<QPushButton*>(u"saveAs"_s)->isEnabled());
        QVERIFY(dialog->saveTo(copy));
        QCOMPARE(contentsOf(copy), slippedCopy);
        QVERIFY(!dialog->saveTo(file));
        QCOMPARE(contentsOf(file), slippedList);
        QVERIFY2(summaryOf(dialog).contains(u"is de lijst zelf"_s), qPrintable(summaryOf(dialog)));

        // Escape closes it.
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return openDialog(window) == nullptr; }));
    }

    // A long list is checked in steps: the window answers meanwhile, a progress bar shows, and
    // the check stops when asked; a stopped list is not saved.
    void longListCanBeStopped() {
        MainWindow window;
        window.show();
        QByteArray bytes = "Postcode;Gemeente\r\n";
        // Places that are nowhere, each one different: each is measured against every name.
        for (int i = 0; i < 20000; ++i) {
            bytes += "9000;Qzwx" + QByteArray::number(i) + "\r\n";
        }
        window.checkList(writeList(dir_, u"lang.csv"_s, bytes));
        ListCheckDialog* dialog = openDialog(window);
        QVERIFY(dialog->checking());
        auto* progress = dialog->findChild<QProgressBar*>(u"progress"_s);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->maximum(), 20000);
        QVERIFY(QTest::qWaitFor([&] { return progress->value() > 0; }));
        QVERIFY(dialog->checking());
        QVERIFY(progress->value() < 20000);
        auto* stop = dialog->findChild<QPushButton*>(u"stop"_s);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!dialog->checking());
        QVERIFY(!stop->isVisible());
        QVERIFY(!progress->isVisible());
        QVERIFY2(summaryOf(dialog).startsWith(u"lang.csv, gestopt: "_s),
                 qPrintable(summaryOf(dialog)));
        QVERIFY(!dialog->findChild<QPushButton*>(u"saveAs"_s)->isEnabled());
        QVERIFY(!dialog->saveTo(dir_.filePath(u"half.csv"_s)));
        QVERIFY(!QFile::exists(dir_.filePath(u"half.csv"_s)));
    }

    // A list that cannot be checked is said in the dialog, naming the file and the line.
    void badListIsSaid() {
        MainWindow window;
        window.checkList(writeList(dir_, u"kapot.csv"_s, "Postcode;Gemeente\n9000;\"Gent\n"));
        ListCheckDialog* dialog = openDialog(window);
        QVERIFY(!dialog->checking());
        QCOMPARE(summaryOf(dialog),
                 u"kapot.csv, regel 2: een aanhalingsteken (\") wordt niet gesloten."_s);
        QVERIFY(!dialog->findChild<QPushButton*>(u"saveAs"_s)->isEnabled());
    }

    // A file dropped on the window is checked.
    void droppedFileIsChecked() {
        MainWindow window;
        window.show();
        QVERIFY(window.acceptDrops());
        const QString file = writeList(dir_, u"gesleept.csv"_s, slippedList);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        ListCheckDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QVERIFY(waitUntilChecked(dialog));
        QVERIFY(summaryOf(dialog).startsWith(u"gesleept.csv: 5 rijen"_s));
    }

private:
    QTemporaryDir dir_;
};

KALVORO_WINDOW_TEST_MAIN(CheckListTest)
#include "mainwindow_checklist_test.moc"
