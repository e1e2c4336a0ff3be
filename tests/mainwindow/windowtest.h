#pragma once

#include "mainwindow/application.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/formmain.h"

#include "mainwindow/rowlistview.h"
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs a QtTest class under the program's own application object.
#define KALVORO_WINDOW_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        kalvoro::Application app(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// A program folder of its own holding a postc.dat with the given rows (Windows-1252 bytes,
// CR LF), or none.
class ProgramFolder {
public:
    explicit ProgramFolder(const QList<QByteArray>& rows) {
        QFile file(dir_.filePath(QStringLiteral("postc.dat")));
        if (file.open(QIODevice::WriteOnly)) {
            for (const QByteArray& row : rows) {
                file.write(row + "\r\n");
            }
        }
    }
    ProgramFolder() = default; // no data file at all

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Collects what the error box would show.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher() {
        kalvoro::ErrorBox::setPresenter([this](const QString& text) { texts.append(text); });
    }
    ~ErrorBoxCatcher() { kalvoro::ErrorBox::setPresenter({}); }

    QStringList texts;
};

// The text of row i of the list as the screen shows it.
inline QString rowText(TFormMain& form, int row) {
    return form.LB1->model()->index(row, 0).data().toString();
}

// The row selected in the list view, -1 for none.
inline int selectedRow(TFormMain& form) {
    const QModelIndexList selected = form.LB1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

inline void search(TFormMain& form, const QString& text) {
    form.Edit1->setFocus();
    form.Edit1->setText(text);
    QTest::keyClick(form.Edit1, Qt::Key_Return);
}
